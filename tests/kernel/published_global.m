## What _rtsys held before the stand-in publishes a kernel there (create,
## select) or removes it (destroy) may hold the last reference to a handle
## object, whose delete method is user code and may call any command or
## verb. It runs once the verb is done with everything it uses, and the verb
## acts as without it. So does the delete method of a value that a
## destroyed kernel's task held.

%!function d = bomb_dir ()
%!  ## class Bomb: its delete method counts and runs the global's action once
%!  d = function_dir ("Bomb", {"classdef Bomb < handle", "  methods", ...
%!    "    function delete (obj)", "      global bomb", "      bomb.deleted++;", ...
%!    "      if (! isempty (bomb.act))", "        a = bomb.act;", "        bomb.act = '';", ...
%!    "        try", "          bomb.printed = evalc (a);", "        catch err", ...
%!    "          bomb.msg = err.message;", "        end_try_catch", "      endif", ...
%!    "    endfunction", "  endmethods", "endclassdef"});
%!endfunction

%!function said = child (lines, dirs)
%!  ## Runs the lines in an interactive octave-cli (where an interrupt lands
%!  ## as a user's Ctrl-C does) with the folders dirs on its path.
%!  said = octave_child ({}, lines, dirs);
%!endfunction

%!function w = world (k)
%!  ## after the case: whether the commands find the current kernel (the
%!  ## probe task goes there), the current kernel's tasks, and those of
%!  ## kernels k(1), k(2), ... ("gone" for no such kernel)
%!  w = {evalc("bnCreateTask ('p', 1, 1, 'sin')")};
%!  try
%!    w{end+1} = {kernel_standin("state").tasks.name};
%!  catch err
%!    w{end+1} = err.message;
%!  end_try_catch
%!  for j = 1:numel (k)
%!    try
%!      kernel_standin ("select", k(j));
%!      w{end+1} = {kernel_standin("state").tasks.name};
%!    catch
%!      w{end+1} = "gone";
%!    end_try_catch
%!  endfor
%!endfunction

%!function [r, w] = run_case (verb, where, act)
%!  ## kernels 1 (task a) and 2 (task b, current); a Bomb in _rtsys or in
%!  ## task b's data; the verb; the verb's result and the world after it
%!  global bomb _rtsys
%!  k = zeros (1, 2);
%!  k(1) = kernel_standin ("create");
%!  bomb.k1 = k(1);
%!  bnCreateTask ("a", 1, 1, "sin");
%!  k(2) = kernel_standin ("create");
%!  if (strcmp (where, "task"))
%!    bnCreateTask ("b", 1, 1, "sin", {Bomb()});
%!  else
%!    bnCreateTask ("b", 1, 1, "sin");
%!    _rtsys = Bomb ();
%!  endif
%!  bomb.act = act;
%!  switch (verb)
%!    case "create"
%!      r = kernel_standin ("create") - k(2);
%!    case "select"
%!      kernel_standin ("select", k(1));
%!      r = 0;
%!    case "destroy"
%!      kernel_standin ("destroy");
%!      r = 0;
%!  endswitch
%!  w = world ([k, k(2) + (1:2)]);
%!endfunction

%!test
%! global bomb
%! nokernel = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! none = "kernel_standin: no current kernel";
%! e = {};
%! ## the verb, where the Bomb is, its action; the verb's result (a new
%! ## kernel's handle after the last one's), what the action printed and its
%! ## error; the world: what the probe printed, the current kernel's tasks,
%! ## the tasks of kernels 1 to 4
%! cases = {
%!   "create",  "rtsys", "kernel_standin ('destroy')",            1, "",       "",   nokernel, none,       {"a"},        {"b"}, "gone",     "gone"
%!   "create",  "rtsys", "kernel_standin ('destroy', 'all')",     1, "",       "",   nokernel, none,       "gone",       "gone", "gone",    "gone"
%!   "create",  "rtsys", "k = kernel_standin ('create');",       1, "",       "",   "",       {"p"},      {"a"},        {"b"}, e,          {"p"}
%!   "create",  "rtsys", "bnCreateTask ('x', 1, 1, 'sin')",       1, "",       "",   "",       {"x", "p"}, {"a"},        {"b"}, {"x", "p"}, "gone"
%!   "select",  "rtsys", "kernel_standin ('destroy')",            0, "",       "",   nokernel, none,       "gone",       {"b"}, "gone",     "gone"
%!   "select",  "rtsys", "k = kernel_standin ('create');",       0, "",       "",   "",       {"p"},      {"a"},        {"b"}, {"p"},      "gone"
%!   "select",  "rtsys", "bnCreateTask ('x', 1, 1, 'sin')",       0, "",       "",   "",       {"a", "x", "p"}, {"a", "x", "p"}, {"b"}, "gone", "gone"
%!   "destroy", "rtsys", "kernel_standin ('destroy')",            0, "",       none, nokernel, none,       {"a"},        "gone", "gone",    "gone"
%!   "destroy", "rtsys", "k = kernel_standin ('create');",       0, "",       "",   "",       {"p"},      {"a"},        "gone", {"p"},     "gone"
%!   "destroy", "rtsys", "bnCreateTask ('x', 1, 1, 'sin')",       0, nokernel, "",   nokernel, none,       {"a"},        "gone", "gone",    "gone"
%!   "destroy", "task",  "kernel_standin ('destroy', 'all')",     0, "",       "",   nokernel, none,       "gone",       "gone", "gone",    "gone"
%!   "destroy", "task",  "k = kernel_standin ('create');",       0, "",       "",   "",       {"p"},      {"a"},        "gone", {"p"},     "gone"
%!   "destroy", "task",  "kernel_standin ('select', bomb.k1)",       0, "",       "",   "",       {"a", "p"}, {"a", "p"},   "gone", "gone",    "gone"
%! };
%! d = bomb_dir ();
%! addpath (d);
%! unwind_protect
%!   for i = 1:rows (cases)
%!     bomb = struct ("deleted", 0, "act", "", "printed", "", "msg", "");
%!     [r, w] = run_case (cases{i, 1:3});
%!     assert ({i, r, bomb.deleted, bomb.printed, bomb.msg, w{:}}, {i, cases{i, 4}, 1, cases{i, 5:end}});
%!     kernel_standin ("destroy", "all");
%!     clear -global _rtsys
%!     assert_no_live_records ();
%!   endfor
%! unwind_protect_cleanup
%!   drop_dirs (d);
%!   kernel_standin ("destroy", "all");
%!   clear -global bomb _rtsys
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## an interrupt in the clear of a destroy (after it cleared) ends the
%! ## verb: what _rtsys held goes as it unwinds
%! d = {bomb_dir(), function_dir("clear", {"function clear (varargin)", "  builtin ('clear', varargin{:});", ...
%!                                         "  global kills", "  if (kills)", "    kills = false;", ...
%!                                         "    kill (getpid (), 2);", "    pause (5);", "  endif", "endfunction"})};
%! unwind_protect
%!   said = child ({
%!     "global bomb kills _rtsys"
%!     "bomb = struct ('deleted', 0, 'act', 'bnCreateTask (''x'', 1, 1, ''sin'')', 'printed', '', 'msg', '');"
%!     "kernel_standin ('create'); _rtsys = Bomb (); kills = true;"
%!     "kernel_standin ('destroy'); printf ('@@ not interrupted\\n');"
%!     "printf ('@@ deleted %d kills %d\\n', bomb.deleted, kills);"
%!     "printf ('@@ %s\\n', bomb.printed);"
%!     "try, kernel_standin ('state'); catch e, printf ('@@ %s\\n', e.message); end_try_catch"}, d);
%! unwind_protect_cleanup
%!   drop_dirs (d);
%! end_unwind_protect
%! assert (said, {"deleted 1 kills 0", "_rtsys not found!", "kernel_standin: no current kernel", "no records"});
