## Which kernel command is calling user code lives in the process's own
## library: no environment variable tells it, sets it or clears it, and a
## child process starts without it.

%!function [y, xn] = bs_step (t, x, u)
%!  ## runs the global's code at each step, with its error message kept
%!  global mark
%!  if (nargin == 0)
%!    y = 0;
%!    return;
%!  endif
%!  try
%!    mark.action ();
%!    mark.msgs{end+1} = "";
%!  catch err
%!    mark.msgs{end+1} = err.message;
%!  end_try_catch
%!  y = 1;
%!  xn = x;
%!endfunction

%!function env_then_destroy (varargin)
%!  feval (varargin{:});
%!  kernel_standin ("destroy");
%!endfunction

%!function [status, out] = child (env)
%!  ## a fresh octave-cli that makes a kernel with a task and destroys it
%!  code = sprintf (["addpath ('%s', '%s'); k = kernel_standin ('create'); " ...
%!                   "bnCreateTask ('t', 1, 1, 'sin'); kernel_standin ('destroy'); " ...
%!                   "printf ('destroyed %%d\\n', k);"], ...
%!                  getenv ("BRANNIC_MEX_DIR"), fullfile (getenv ("BRANNIC_SOURCE_DIR"), "host", "kernel"));
%!  cli = fullfile (OCTAVE_HOME (), "bin", "octave-cli");
%!  [status, out] = system (sprintf ("%s %s --no-gui --norc --no-history --no-window-system --quiet --eval \"%s\"", ...
%!                                   env, cli, code));
%!endfunction

%!function in_callout_child ()
%!  global mark
%!  if (isempty (mark.child))
%!    [status, out] = child ("");
%!    mark.child = {status, out};
%!  endif
%!endfunction

%!test
%! ## a step that clears or sets the old variable and then destroys the
%! ## kernel is refused; the kernel and the step's record stay
%! global mark
%! refused = "kernel_standin: cannot destroy a kernel while the kernel command bnCallBlockSystem runs";
%! unwind_protect
%!   for env = {{"setenv", "BRANNIC_RUNNING_COMMAND", ""}, {"unsetenv", "BRANNIC_RUNNING_COMMAND"}, ...
%!              {"setenv", "BRANNIC_RUNNING_COMMAND", "x"}}
%!     mark = struct ("action", @() env_then_destroy (env{1}{:}), "msgs", {{}});
%!     kernel_standin ("create");
%!     bnCreateTask ("t", 1, 1, "sin");
%!     kernel_standin ("set", "running", "t");
%!     assert (evalc ("r = bnCallBlockSystem (1, 0, 'bs_step');"), "");
%!     assert ({r, unique(mark.msgs)}, {1, {refused}});
%!     assert (kernel_standin ("state").tasks.blockList, {"bs_step"});
%!     kernel_standin ("destroy");
%!     assert_no_live_records ();
%!   endfor
%! unwind_protect_cleanup
%!   unsetenv ("BRANNIC_RUNNING_COMMAND");
%!   kernel_standin ("destroy", "all");
%!   clear -global mark
%! end_unwind_protect

%!test
%! ## the variable in a fresh process's environment changes nothing
%! [status, out] = child ("BRANNIC_RUNNING_COMMAND=x");
%! assert ({status, out}, {0, "destroyed 1\n"});

%!test
%! ## a process started from user code inside a kernel command owns its
%! ## kernels: nothing runs in it
%! global mark
%! unwind_protect
%!   mark = struct ("action", @in_callout_child, "msgs", {{}}, "child", []);
%!   kernel_standin ("create");
%!   bnCreateTask ("t", 1, 1, "sin");
%!   kernel_standin ("set", "running", "t");
%!   assert (bnCallBlockSystem (1, 0, "bs_step"), 1);
%!   assert ({mark.child, unique(mark.msgs)}, {{0, "destroyed 1\n"}, {""}});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy", "all");
%!   clear -global mark
%! end_unwind_protect
%! assert_no_live_records ();
