## -*- texinfo -*-
## @deftypefn  {} {@var{h} =} sfun_host ("new")
## @deftypefnx {} {[@dots{}] =} sfun_host ("call", @var{h}, @var{module}, @var{verb}, @dots{})
## @deftypefnx {} {@var{h} =} sfun_host ("current")
## @deftypefnx {} {} sfun_host ("set", @var{h}, @var{value})
## @deftypefnx {} {@var{value} =} sfun_host ("get", @var{h})
## @deftypefnx {} {[@var{trace}, @var{state}, @var{stats}, @var{err}] =} sfun_host ("run", @var{blocks}, @var{stoptime}, @var{userfcn}, @var{state}, @var{mode})
## @deftypefnx {} {@var{n} =} sfun_host ("heap")
## The block host stand-in's own state and its simulation loop (not part of
## Brannic).  The functions in @file{host/simulink} call it; a user calls
## those: @code{sfun_start}, @code{sfun_terminate}, @code{sfun_userdata},
## @code{gcbh}, @code{set_param} and @code{sim_blocks}.
##
## @table @asis
## @item @qcode{"new"}
## A fresh block handle (1, 2, @dots{}; never given twice).
## @item @qcode{"call"}
## Calls @code{@var{module} (@var{verb}, @var{h}, @dots{})} with @code{gcbh}
## answering @var{h} meanwhile, and returns its results.
## @item @qcode{"current"}
## The handle of the block whose method runs, @code{[]} when none does.
## @item @qcode{"set"}, @qcode{"get"}
## A block's @code{UserData}, kept by handle after the block ends;
## @code{[]} when none was set.
## @item @qcode{"run"}
## The loop behind @code{sim_blocks}, which checks the arguments first
## (@var{mode}: 0 full trace, 1 changes, 2 none) and raises @var{err} when
## it is not empty.  It runs the blocks' methods through the tables their
## modules hand out, calls @var{userfcn} once per pass, and terminates
## every block at the end, also when an error of the user's code ends the
## run, which is then raised again.
## @item @qcode{"heap"}
## Bytes of the process heap in use (for tests of memory over long runs).
## @end table
##
## The module keeps itself loaded, so handles and @code{UserData} outlive
## @code{clear}.
## @seealso{sim_blocks, sfun_start, gcbh}
## @end deftypefn
