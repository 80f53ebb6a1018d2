## The seven numeric getters: the field each reads, in the named and the
## running-task form, their argument tests, the job and period checks, and
## the 0.0 that every failure of the worker still returns.

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!function fixture ()
%!  ## t1: every field distinct, one job, periodic with period 0.5;
%!  ## idle: no job, no release handler; h: a handler
%!  kernel_standin ("create");
%!  bnCreateTask ("t1", 0.01, 1, "sin");
%!  bnCreateTask ("idle", 0.01, 1, "sin");
%!  bnCreateInterruptHandler ("h", 1, "sin");
%!  bnCreateInterruptHandler ("r", 1, "sin");
%!  kernel_standin ("bindhandler", "r", "release", "t1", 0.5);
%!  fields = {"priority", 2; "deadline", 3; "wcet", 4; "budget", 5; "absDeadline", 6; ...
%!            "release", 7; "nbrJobs", 1};
%!  for i = 1:rows (fields)
%!    kernel_standin ("settask", "t1", fields{i, :});
%!    kernel_standin ("settask", "idle", fields{i, 1}, fields{i, 2} + 10);
%!  endfor
%!  kernel_standin ("settask", "idle", "nbrJobs", 0);
%!  kernel_standin ("set", "initPhase", 0);
%!endfunction

%!function [out, v, e] = call (cmd, varargin)
%!  ## what the command printed, its result ("unset" when it assigned none)
%!  ## and the error flag
%!  v = "unset";
%!  out = evalc ("v = feval (cmd, varargin{:});", "");
%!  e = kernel_standin ("state").error;
%!endfunction

%!shared G
%! ## command, the value it reads from t1, and from idle
%! G = {"bnGetPriority", 2, 12; "bnGetDeadline", 3, 13; "bnGetWCET", 4, 14;
%!      "bnGetBudget", 5, 15; "bnGetAbsDeadline", 6, 16; "bnGetRelease", 7, 17;
%!      "bnGetPeriod", 0.5, []};

%!test
%! ## each reads its own field, named and as the running task, silently
%! fixture ();
%! unwind_protect
%!   before = kernel_standin ("state");
%!   for i = 1:rows (G)
%!     [out, v, e] = call (G{i, 1}, "t1");
%!     assert ({out, v, e}, {"", G{i, 2}, false});
%!     assert (class (v), "double");
%!   endfor
%!   kernel_standin ("set", "running", "t1");
%!   for i = 1:rows (G)
%!     [out, v, e] = call (G{i, 1});
%!     assert ({out, v, e}, {"", G{i, 2}, false});
%!   endfor
%!   kernel_standin ("set", "running", "");
%!   assert (isequal (kernel_standin ("state"), before));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## argument failures: the message, the flag, and no result at all
%! fixture ();
%! unwind_protect
%!   for i = 1:rows (G)
%!     C = G{i, 1};
%!     usage = C;
%!     if (strcmp (C, "bnGetBudget"))
%!       usage = "bnGetbudget";
%!     endif
%!     wrong = report (sprintf ("%s: Wrong number of input arguments!\nUsage: %s or %s(taskname)", ...
%!                              C, C, usage));
%!     tname = report ([C ": taskname must be a string"]);
%!     for a = {{"t1", "t1"}, wrong; {"t1", 1, 2}, wrong; {""}, tname; {["t1"; "t2"]}, tname;
%!              {5}, tname; {{"t1"}}, tname}'
%!       kernel_standin ("set", "error", 0);
%!       [out, v, e] = call (C, a{1}{:});
%!       assert ({out, v, e}, {a{2}, "unset", true});
%!     endfor
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## not found (case-sensitive, handlers are no tasks): the message with the
%! ## name as read, and 0.0
%! fixture ();
%! unwind_protect
%!   long = [repmat("q", 1, 99) "tail"];
%!   for i = 1:rows (G)
%!     C = G{i, 1};
%!     for n = {"T1", "t1 ", "h", "nosuch", long}
%!       kernel_standin ("set", "error", 0);
%!       [out, v, e] = call (C, n{1});
%!       nf = report (sprintf ("%s: Non-existent task '%s'!", C, n{1}(1:min (end, 99))));
%!       assert ({out, v, e}, {nf, 0, true});
%!     endfor
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a name is cut to its first 99 characters before the lookup
%! kernel_standin ("create");
%! unwind_protect
%!   long = repmat ("abcdefghij", 1, 12);
%!   bnCreateTask (long, 0.25, 3, "sin");
%!   assert (bnGetPriority (long), 3);
%!   assert (bnGetDeadline ([long(1:99) "other tail"]), 0.25);
%!   assert (kernel_standin ("state").error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a named task without a job: the three job checks refuse; the running
%! ## task without a job reads its stored fields
%! fixture ();
%! unwind_protect
%!   nojob = {"bnGetBudget", "No running job of task '%s'!";
%!            "bnGetAbsDeadline", "No running job of task '%s'!";
%!            "bnGetRelease", "No jobs for task '%s'!"};
%!   for i = 1:rows (nojob)
%!     kernel_standin ("set", "error", 0);
%!     [out, v, e] = call (nojob{i, 1}, "idle");
%!     assert ({out, v, e}, {report(sprintf ([nojob{i, 1} ": " nojob{i, 2}], "idle")), 0, true});
%!   endfor
%!   kernel_standin ("set", "error", 0);
%!   kernel_standin ("set", "running", "idle");
%!   for i = 1:6
%!     [out, v, e] = call (G{i, 1});
%!     assert ({out, v, e}, {"", G{i, 3}, false});
%!     [out, v, e] = call (G{i, 1}, "t1");
%!     assert ({out, v, e}, {"", G{i, 2}, false});
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## not periodic: no release handler, or one without a timer; the running
%! ## form names the running task
%! fixture ();
%! unwind_protect
%!   bnCreateTask ("bare", 1, 1, "sin");
%!   kernel_standin ("bindhandler", "h", "release", "bare");
%!   np = "bnGetPeriod: Task '%s' is not periodic!";
%!   for n = {"idle", "bare"}
%!     kernel_standin ("set", "error", 0);
%!     [out, v, e] = call ("bnGetPeriod", n{1});
%!     assert ({out, v, e}, {report(sprintf (np, n{1})), 0, true});
%!     kernel_standin ("set", "error", 0);
%!     kernel_standin ("set", "running", n{1});
%!     [out, v, e] = call ("bnGetPeriod");
%!     assert ({out, v, e}, {report(sprintf (np, n{1})), 0, true});
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## from a handler the running form is refused, the named form works; with
%! ## nothing running the running form has no task to read
%! fixture ();
%! unwind_protect
%!   for running = {"h", ""}
%!     kernel_standin ("set", "running", running{1});
%!     for i = 1:rows (G)
%!       C = G{i, 1};
%!       if (isempty (running{1}))
%!         msg = [C ": No running task!"];
%!       else
%!         msg = [C ": Can not be called by interrupt handler!"];
%!       endif
%!       kernel_standin ("set", "error", 0);
%!       [out, v, e] = call (C);
%!       assert ({out, v, e}, {report(msg), 0, true});
%!       kernel_standin ("set", "error", 0);
%!       [out, v, e] = call (C, "t1");
%!       assert ({out, v, e}, {"", G{i, 2}, false});
%!     endfor
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## an inherited priority is not what bnGetPriority reads
%! fixture ();
%! unwind_protect
%!   kernel_standin ("settask", "t1", "prioRaised", 1);
%!   kernel_standin ("settask", "t1", "raisedPrio", 0.5);
%!   kernel_standin ("set", "running", "t1");
%!   assert ([bnGetPriority() bnGetPriority("t1")], [2 2]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## no kernel: the notice only, no result
%! note = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! for i = 1:rows (G)
%!   for a = {{}, {"t1"}, {1, 2}}
%!     v = "unset";
%!     out = evalc ("v = feval (G{i, 1}, a{1}{:});", "");
%!     assert ({out, v}, {note, "unset"});
%!   endfor
%! endfor
