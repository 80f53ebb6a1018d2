## User code that a kernel command runs while it holds its kernel: the
## "exist" asked about a code function, and a block system's "exist",
## "simset" and "sim". That code may turn on the kernel: destroy it, unbind
## it, bind another one, create tasks or call the same command again. The
## command ends on the kernel it bound, and the stand-in refuses to destroy a
## kernel under it.

%!function callout_hook (where)
%!  ## runs the case's action once, at its call-out
%!  global callout
%!  if (isstruct (callout) && strcmp (callout.where, where) && ! callout.done)
%!    callout.done = true;
%!    feval (callout.action);
%!  endif
%!endfunction

%!function act_destroy ()
%!  global callout
%!  for opt = {{}, {"all"}}
%!    try
%!      kernel_standin ("destroy", opt{1}{:});
%!      callout.msgs{end+1} = "";
%!    catch err
%!      callout.msgs{end+1} = err.message;
%!    end_try_catch
%!  endfor
%!endfunction

%!function act_unbind ()
%!  ## the command called again with no kernel published, then the kernel back
%!  global callout _rtsys
%!  saved = _rtsys;
%!  clear -global _rtsys
%!  callout.printed = evalc (callout.again);
%!  global _rtsys
%!  _rtsys = saved;
%!endfunction

%!function act_other ()
%!  ## the command called again on another kernel, then the first one back
%!  global callout
%!  kernel_standin ("select", callout.k2);
%!  callout.printed = evalc (callout.again);
%!  kernel_standin ("select", callout.k1);
%!endfunction

%!function act_same ()
%!  global callout
%!  callout.printed = evalc ("callout.inner = bnCallBlockSystem (1, 0, 'bs_hooked');");
%!endfunction

%!function act_create ()
%!  global callout
%!  callout.printed = evalc ("bnCreateTask ('made', 1, 1, 'sin')");
%!endfunction

%!function act_code ()
%!  ## the case's code, with what it prints
%!  global callout
%!  callout.printed = evalc (callout.again);
%!endfunction

%!function [y, xn] = bs_hooked (t, x, u)
%!  ## output: state + 10; the state counts the steps
%!  if (nargin == 0)
%!    y = 0;
%!    return;
%!  endif
%!  callout_hook ("sim");
%!  y = x + 10;
%!  xn = x + 1;
%!endfunction

%!function [y, xn] = bs_other (t, x, u)
%!  if (nargin == 0)
%!    y = 0;
%!    return;
%!  endif
%!  y = 1;
%!  xn = x;
%!endfunction

%!function r = hooked_code (seg, data)
%!  r = -1;
%!endfunction

%!function dirs = spies ()
%!  ## "exist" hooked for the names of these tests, "simset" always
%!  dirs = {function_dir("exist", {"function r = exist (varargin)", ...
%!            "  if (nargin == 1 && any (strcmp (varargin{1}, {'bs_hooked', 'hooked_code'})))", ...
%!            "    callout_hook ('exist');", "  endif", ...
%!            "  r = builtin ('exist', varargin{:});", "endfunction"}), ...
%!          function_dir("simset", {"function opts = simset (varargin)", "  callout_hook ('simset');", ...
%!            "  opts = struct ('Solver', 'FixedStepDiscrete', 'FixedStep', 1, 'MaxDataPoints', 2, ...", ...
%!            "                 'OutputVariables', 'xy', 'InitialState', []);", "endfunction"})};
%!endfunction

%!function k = kernel_with (varargin)
%!  ## a kernel whose tasks are the names given; the first one runs
%!  k = kernel_standin ("create");
%!  for t = varargin
%!    bnCreateTask (t{1}, 1, 1, "sin");
%!  endfor
%!  kernel_standin ("set", "running", varargin{1});
%!endfunction

%!function c = fresh_case (where, action, again)
%!  global callout
%!  callout = struct ("where", where, "action", action, "again", again, "done", false, ...
%!                    "msgs", {{}}, "printed", "", "inner", []);
%!  callout.k2 = kernel_with ("t2");
%!  callout.k1 = kernel_with ("t");
%!  c = callout;
%!endfunction

%!function s = kernel_of (k)
%!  kernel_standin ("select", k);
%!  s = kernel_standin ("state");
%!endfunction

%!test
%! ## a block system's call-outs; each case: the call-out, what the user code
%! ## there does, the outer call's result
%! global callout
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! refused = "kernel_standin: cannot destroy a kernel while the kernel command bnCallBlockSystem runs";
%! again = "bnCallBlockSystem (1, 0, 'bs_other');";
%! cases = {
%!   "exist",  "act_destroy", 10
%!   "simset", "act_destroy", 10
%!   "sim",    "act_destroy", 10
%!   "exist",  "act_unbind",  10
%!   "simset", "act_unbind",  10
%!   "sim",    "act_unbind",  10
%!   "exist",  "act_other",   10
%!   "simset", "act_other",   10
%!   "sim",    "act_other",   10
%!   "exist",  "act_create",  10
%!   "simset", "act_create",  10
%!   "sim",    "act_create",  10
%!   ## the same task and system stepped from inside: one record, which the
%!   ## outer call steps on from where the inner one left it (inside "sim"
%!   ## the outer step already runs on the state it was given)
%!   "exist",  "act_same",    11
%!   "simset", "act_same",    11
%!   "sim",    "act_same",    10
%! };
%! warning ("off", "Octave:shadowed-function", "local");
%! dirs = spies ();
%! addpath (dirs{:});
%! unwind_protect
%!   for i = 1:rows (cases)
%!     c = fresh_case (cases{i, 1}, cases{i, 2}, again);
%!     r = bnCallBlockSystem (1, 0, "bs_hooked");
%!     assert (callout.done, true);
%!     assert (r, cases{i, 3});
%!     s1 = kernel_of (c.k1);
%!     s2 = kernel_of (c.k2);
%!     assert ([s1.error s2.error], [false false]);
%!     assert (s1.tasks(1).blockList, {"bs_hooked"});
%!     switch (cases{i, 2})
%!       case "act_destroy"
%!         assert (callout.msgs, {refused, refused});
%!       case "act_unbind"
%!         assert (callout.printed, notice);
%!       case "act_other"
%!         ## the inner call ran on the other kernel's task, the outer on its own
%!         assert (callout.printed, "");
%!         assert (s2.tasks(1).blockList, {"bs_other"});
%!       case "act_create"
%!         assert ({s1.tasks.name}, {"t", "made"});
%!       case "act_same"
%!         assert ({callout.printed, callout.inner}, {"", 10});
%!     endswitch
%!     if (! strcmp (cases{i, 2}, "act_other"))
%!       assert (s2.tasks(1).blockList, cell (1, 0));
%!     endif
%!     ## the record is still in use: the next step goes on from it
%!     kernel_standin ("select", c.k1);
%!     assert (bnCallBlockSystem (1, 0, "bs_hooked"), r + 1);
%!     kernel_standin ("destroy", "all");
%!     assert_no_live_records ();
%!   endfor
%! unwind_protect_cleanup
%!   drop_dirs (dirs);
%!   kernel_standin ("destroy", "all");
%!   clear -global callout
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a refusal that the user code does not catch ends the command with that
%! ## error; the kernel and the record stay, and go with the kernel later
%! global callout
%! unwind_protect
%!   c = fresh_case ("sim", @() kernel_standin ("destroy"), "");
%!   try
%!     bnCallBlockSystem (1, 0, "bs_hooked");
%!     msg = "";
%!   catch err
%!     msg = err.message;
%!   end_try_catch
%!   assert (msg, "kernel_standin: cannot destroy a kernel while the kernel command bnCallBlockSystem runs");
%!   s = kernel_of (c.k1);
%!   assert (s.tasks(1).blockList, {"bs_hooked"});
%!   assert (kernel_standin ("state").error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy", "all");
%!   clear -global callout
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the "exist" asked about a code function by bnCreateTask and
%! ## bnCreateInterruptHandler: the object is made in the kernel the command
%! ## bound, whatever the user code there did
%! global callout
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! cmds = {
%!   "bnCreateTask",             "bnCreateTask ('outer', 1, 1, 'hooked_code')", ...
%!                               "bnCreateTask ('inner', 1, 1, 'sin');",        "tasks"
%!   "bnCreateInterruptHandler", "bnCreateInterruptHandler ('outer', 1, 'hooked_code')", ...
%!                               "bnCreateInterruptHandler ('inner', 1, 'sin');", "handlers"
%! };
%! warning ("off", "Octave:shadowed-function", "local");
%! dirs = spies ();
%! addpath (dirs{:});
%! unwind_protect
%!   for i = 1:rows (cmds)
%!     for action = {"act_destroy", "act_unbind", "act_other", "act_create"}
%!       c = fresh_case ("exist", action{1}, cmds{i, 3});
%!       assert (evalc (cmds{i, 2}), "");
%!       assert (callout.done, true);
%!       s1 = kernel_of (c.k1);
%!       s2 = kernel_of (c.k2);
%!       assert ([s1.error s2.error], [false false]);
%!       made = s1.(cmds{i, 4});
%!       assert ({made(end).name, made(end).codeFcnMATLAB}, {"outer", "hooked_code"});
%!       switch (action{1})
%!         case "act_destroy"
%!           refused = ["kernel_standin: cannot destroy a kernel while the kernel command " cmds{i, 1} " runs"];
%!           assert (callout.msgs, {refused, refused});
%!         case "act_unbind"
%!           assert (callout.printed, notice);
%!         case "act_other"
%!           made2 = s2.(cmds{i, 4});
%!           assert (made2(end).name, "inner");
%!       endswitch
%!       assert (numel (s1.tasks) + numel (s1.handlers), 2 + strcmp (action{1}, "act_create"));
%!       kernel_standin ("destroy", "all");
%!       assert_no_live_records ();
%!     endfor
%!   endfor
%! unwind_protect_cleanup
%!   drop_dirs (dirs);
%!   kernel_standin ("destroy", "all");
%!   clear -global callout
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a block system's call-outs that change the calling task's records: its
%! ## job, its data, which task runs, its other systems. The outer step ends
%! ## on the task it read (the running one after "exist"), each system of a
%! ## task keeps one record, and the kernel goes on.
%! global callout
%! report = @(msg) ["??? " msg "\n\n"];
%! self = report ("bnKillJob: Can not kill myself while running!");
%! none = report ("bnCallBlockSystem: No running task!");
%! both = {"bs_hooked", "bs_other"};
%! no = cell (1, 0);
%! ## call-out, code there, what the code prints, what the outer call prints
%! ## and returns, the systems of t and u, t's data, u's jobs, the error flag
%! cases = {
%!   "exist",  "bnKillJob ('t');",                     self, "",   10, {"bs_hooked"}, no, [], 1, true
%!   "simset", "bnKillJob ('t');",                     self, "",   10, {"bs_hooked"}, no, [], 1, true
%!   "sim",    "bnKillJob ('t');",                     self, "",   10, {"bs_hooked"}, no, [], 1, true
%!   "exist",  "bnKillJob ('u');",                     "",   "",   10, {"bs_hooked"}, no, [], 0, false
%!   "simset", "bnKillJob ('u');",                     "",   "",   10, {"bs_hooked"}, no, [], 0, false
%!   "sim",    "bnKillJob ('u');",                     "",   "",   10, {"bs_hooked"}, no, [], 0, false
%!   "exist",  "kernel_standin ('set', 'running', 'u');", "", "",  10, no, {"bs_hooked"}, [], 1, false
%!   "simset", "kernel_standin ('set', 'running', 'u');", "", "",  10, {"bs_hooked"}, no, [], 1, false
%!   "sim",    "kernel_standin ('set', 'running', 'u');", "", "",  10, {"bs_hooked"}, no, [], 1, false
%!   "exist",  "kernel_standin ('set', 'running', '');",  "", none, 0, no, no, [], 1, true
%!   "simset", "kernel_standin ('set', 'running', '');",  "", "",   10, {"bs_hooked"}, no, [], 1, false
%!   "sim",    "kernel_standin ('set', 'running', '');",  "", "",   10, {"bs_hooked"}, no, [], 1, false
%!   "exist",  "bnSetData ('t', {5, 'x'});",          "",   "",   10, {"bs_hooked"}, no, {5, "x"}, 1, false
%!   "simset", "bnSetData ('t', {5, 'x'});",          "",   "",   10, {"bs_hooked"}, no, {5, "x"}, 1, false
%!   "sim",    "bnSetData ('t', {5, 'x'});",          "",   "",   10, {"bs_hooked"}, no, {5, "x"}, 1, false
%!   "exist",  "bnCallBlockSystem (1, 0, 'bs_other');", "", "",   10, fliplr(both), no, [], 1, false
%!   "simset", "bnCallBlockSystem (1, 0, 'bs_other');", "", "",   10, fliplr(both), no, [], 1, false
%!   "sim",    "bnCallBlockSystem (1, 0, 'bs_other');", "", "",   10, both, no, [], 1, false
%! };
%! warning ("off", "Octave:shadowed-function", "local");
%! dirs = spies ();
%! addpath (dirs{:});
%! unwind_protect
%!   for i = 1:rows (cases)
%!     callout = struct ("where", cases{i, 1}, "action", "act_code", "again", cases{i, 2}, ...
%!                       "done", false, "printed", "");
%!     kernel_with ("t", "u");
%!     kernel_standin ("settask", "t", "nbrJobs", 1);
%!     kernel_standin ("settask", "u", "nbrJobs", 1);
%!     printed = evalc ("r = bnCallBlockSystem (1, 0, 'bs_hooked');");
%!     s = kernel_standin ("state");
%!     ## the case first, so that a failure names it
%!     assert ({i, callout.done, callout.printed, printed, r, s.tasks.blockList, s.tasks(1).data, ...
%!              s.tasks(2).nbrJobs, s.error},
%!             {i, true, cases{i, 3:end}});
%!     kernel_standin ("destroy", "all");
%!     assert_no_live_records ();
%!   endfor
%! unwind_protect_cleanup
%!   drop_dirs (dirs);
%!   kernel_standin ("destroy", "all");
%!   clear -global callout
%! end_unwind_protect
%! assert_no_live_records ();
