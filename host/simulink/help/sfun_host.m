## -*- texinfo -*-
## @deftypefn  {} {@var{h} =} sfun_host ("new")
## @deftypefnx {} {[@dots{}] =} sfun_host ("call", @var{h}, @var{module}, @var{verb}, @dots{})
## @deftypefnx {} {@var{h} =} sfun_host ("current")
## @deftypefnx {} {} sfun_host ("set", @var{h}, @var{value})
## @deftypefnx {} {@var{value} =} sfun_host ("get", @var{h})
## @deftypefnx {} {[@var{trace}, @var{state}, @var{stats}] =} sfun_host ("run", @var{blocks}, @var{stoptime}, @var{userfcn}, @var{state}, @var{options}@dots{})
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
## The loop behind @code{sim_blocks}, with the same arguments and
## results; it checks each argument as @code{sim_blocks} documents it, with
## the same texts.  It takes a block's method table only from a compiled
## block module that hands one out, and only once the table is found in
## that module's own image and its tag, version and sizes match.  It runs
## the blocks' methods through those tables, calls @var{userfcn} once per
## pass, and terminates every live block it was given at the end, also
## when an argument, a block or the user's code ends the run with an
## error, which is then raised.
## @item @qcode{"heap"}
## Bytes of the process heap in use (for tests of memory over long runs).
## @end table
##
## A handle that is no finite, integer-valued real scalar is refused with
## an error by every verb that takes one.  The module keeps itself loaded,
## so handles and @code{UserData} outlive @code{clear} (and
## @code{munlock}).
## @seealso{sim_blocks, sfun_start, gcbh}
## @end deftypefn
