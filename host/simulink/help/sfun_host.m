## -*- texinfo -*-
## @deftypefn  {} {@var{h} =} sfun_host ("new")
## @deftypefnx {} {[@dots{}] =} sfun_host ("call", @var{h}, @var{module}, @var{verb}, @dots{})
## @deftypefnx {} {@var{h} =} sfun_host ("current")
## @deftypefnx {} {} sfun_host ("set", @var{h}, @var{value})
## @deftypefnx {} {@var{value} =} sfun_host ("get", @var{h})
## @deftypefnx {} {[@var{trace}, @var{state}, @var{stats}] =} sfun_host ("run", @var{blocks}, @var{stoptime}, @var{userfcn}, @var{state}, @var{options}@dots{})
## The block host stand-in's own state and its simulation loop (not part of
## Brannic).  The functions in @file{host/simulink} call it; a user calls
## those: @code{sfun_start}, @code{sfun_terminate}, @code{sfun_userdata},
## @code{gcbh}, @code{set_param} and @code{sim_blocks}.
##
## @table @asis
## @item @qcode{"new"}
## A fresh block handle (1, 2, @dots{}; never given twice in the process,
## whichever copy of the modules' folder hands it out).
## @item @qcode{"call"}
## Calls @code{@var{module} (@var{verb}, @var{h}, @dots{})} with @code{gcbh}
## answering @var{h} meanwhile, and returns its results.  A live block is
## reached through the loaded image of @var{module} that started it, even
## when another copy of the module comes first on the path; any other call
## (a start, a block that is gone) goes to the module Octave finds by name.
## @item @qcode{"current"}
## The handle of the block whose method runs, @code{[]} when none does.
## @item @qcode{"set"}, @qcode{"get"}
## A block's @code{UserData}, kept by handle after the block ends;
## @code{[]} when none was set.  The value comes back as it was given,
## however deeply nested.
## @item @qcode{"run"}
## The loop behind @code{sim_blocks}, with the same arguments and
## results; it checks each argument as @code{sim_blocks} documents it, with
## the same texts.  It calls no block module: it finds a block's method
## table in an image of the module that is already loaded (a file named
## @file{@var{module}.mex}), through that image's own symbol table, and
## takes it only when the table lies in that image, its tag, version,
## sizes and sources match and none of its methods is missing; of several
## loaded images of that name it takes the one that started the block.  A
## block listed twice is refused.  It keeps a reference to each image it
## takes until every block has ended, runs the blocks' methods through the
## tables, calls
## @var{userfcn} once per pass, and terminates every live block it was
## given at the end, also when an argument, a block, the user's code or an
## interrupt ends the run with an error, which is then raised.
## @end table
##
## A handle that is no finite, integer-valued real scalar is refused with
## an error by every verb that takes one.  Handles, the running block and
## @code{UserData} live in the process library that every module shares,
## so they outlive @code{clear} (and @code{munlock}) and every copy of this
## module sees the same.
## @seealso{sim_blocks, sfun_start, gcbh}
## @end deftypefn
