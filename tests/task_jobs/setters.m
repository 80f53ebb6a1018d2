## The six task attribute setters: the shared frame and running-task form,
## each one's checks and effect, timers and the ready queue.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function t = task (name)
%!  t = st ().tasks;
%!  t = t(strcmp ({t.name}, name));
%!endfunction

%!function h = handler (name)
%!  h = st ().handlers;
%!  h = h(strcmp ({h.name}, name));
%!endfunction

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!test
%! ## the frame of all six, in its order: count, value, taskname, then the
%! ## running-task checks or the lookup; every refusal changes nothing
%! cmds = {"bnSetAbsDeadline", "time", "!", "!", "!"
%!         "bnSetBudget",      "value", "!", "!", "!"
%!         "bnSetPeriod",      "value", "!", "!", "!"
%!         "bnSetPriority",    "prio",  "y", "",  "\n"
%!         "bnSetDeadline",    "value", "!", "!", "!"
%!         "bnSetWCET",        "value", "!", "!", "!"};
%! long = repmat ("q", 1, 120);
%! for c = 1:rows (cmds)
%!   [C, a, wrong, norun, nf] = cmds{c, :};
%!   if (wrong == "y")
%!     wn = sprintf ("%s: Wrong number of input argumenys!\nUsage: %s(%s) or %s(%s, taskname)", C, C, a, C, a);
%!   else
%!     wn = sprintf ("%s: Wrong number of input arguments!\nUsage: %s(%s) or %s(%s, taskname)", C, C, a, C, a);
%!   endif
%!   vm = sprintf ("%s: %s must be a number", C, a);
%!   tm = sprintf ("%s: taskname must be a string", C);
%!   if (strcmp (nf, "\n"))
%!     nfx = @(n) sprintf ("%s: Non-existent task '%s'\n", C, n);
%!   else
%!     nfx = @(n) sprintf ("%s: Non-existent task '%s'!", C, n);
%!   endif
%!   cases = {
%!     {},                  "",  wn
%!     {1, "t", 2},         "",  wn
%!     {"1"},               "",  vm
%!     {[1 2], "t"},        "",  vm
%!     {1i, "t"},           "",  vm
%!     {int8(1)},           "",  vm
%!     {1, 7},              "",  tm
%!     {1, ""},             "",  tm
%!     {1, ["t"; "t"]},     "",  tm
%!     {1},                 "",  sprintf("%s: No running task%s", C, norun)
%!     {1},                 "h", sprintf("%s: Can not be called by interrupt handler!", C)
%!     {1, "x"},            "",  nfx("x")
%!     {1, "h"},            "",  nfx("h")
%!     {1, long},           "",  nfx(long(1:99))
%!   };
%!   for i = 1:rows (cases)
%!     [args, running, msg] = cases{i, :};
%!     kernel_standin ("create");
%!     unwind_protect
%!       bnCreateTask ("t", 1, 1, "sin");
%!       bnCreateInterruptHandler ("h", 1, "sin");
%!       kernel_standin ("set", "running", running);
%!       before = st ();
%!       assert (evalc ("feval (C, args{:})"), report (msg));
%!       after = st ();
%!       assert (after.error, true);
%!       after.error = false;
%!       assert (isequal (after, before), true);
%!     unwind_protect_cleanup
%!       kernel_standin ("destroy");
%!     end_unwind_protect
%!   endfor
%!   notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%!   assert (evalc ("feval (C)"), notice);
%!   assert (evalc ("feval (C, 1, 't')"), notice);
%! endfor
%! assert_no_live_records ();

%!test
%! ## each setter on the running task and on a task by name, from a handler
%! ## too; the running-task form is the named form on the running task
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   bnCreateTask ("u", 1, 1, "sin");
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   bnCreateInterruptHandler ("r", 1, "sin");
%!   kernel_standin ("bindhandler", "r", "release", "t", 0.1);
%!   kernel_standin ("set", "time", 2);
%!   bnCreateJob ("t");
%!   bnCreateJob ("u");
%!   kernel_standin ("set", "running", "t");
%!   assert (evalc ("bnSetAbsDeadline (5)"), "");
%!   assert (evalc ("bnSetBudget (0.25)"), "");
%!   assert (evalc ("bnSetPeriod (0.2)"), "");
%!   assert (evalc ("bnSetPriority (3)"), "");
%!   assert (evalc ("bnSetWCET (0.7)"), "");
%!   t = task ("t");
%!   assert ([t.absDeadline t.budget t.priority t.wcet t.deadline], [5 0.25 3 0.7 1]);
%!   assert (evalc ("bnSetDeadline (0.4)"), "");
%!   assert ([task("t").deadline task("t").absDeadline], [0.4 2.4]);
%!   assert ([handler("r").timer.time handler("r").timer.period], [0.1 0.2], 1e-15);
%!   kernel_standin ("set", "running", "h");
%!   assert (evalc ("bnSetAbsDeadline (6, 'u')"), "");
%!   assert (evalc ("bnSetBudget (0.5, 'u')"), "");
%!   assert (evalc ("bnSetPriority (2, 'u')"), "");
%!   assert (evalc ("bnSetDeadline (0.3, 'u')"), "");
%!   assert (evalc ("bnSetWCET (0.6, 'u')"), "");
%!   u = task ("u");
%!   assert ([u.absDeadline u.budget u.priority u.deadline u.wcet], [2.3 0.5 2 0.3 0.6]);
%!   assert ([u.release u.nbrJobs u.state], [2 1 0]);
%!   assert (st ().error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bnSetAbsDeadline: a job is needed; the deadline-overrun timer is armed
%! ## one-shot at the new deadline, except by that handler itself
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   bnCreateInterruptHandler ("dl", 1, "sin");
%!   kernel_standin ("bindhandler", "dl", "overrun", "t", "deadline");
%!   kernel_standin ("set", "running", "t");
%!   msg = report ("bnSetAbsDeadline: No running job for 't'!");
%!   assert (evalc ("bnSetAbsDeadline (5)"), msg);
%!   assert (evalc ("bnSetAbsDeadline (5, 't')"), msg);
%!   assert ([task("t").absDeadline numel(st ().timeQ)], [1 0]);
%!   bnCreateJob ("t");
%!   kernel_standin ("set", "running", "t");
%!   assert (evalc ("bnSetAbsDeadline (5)"), "");
%!   tm = handler ("dl").timer;
%!   assert ([task("t").absDeadline tm.time tm.period tm.isPeriodic], [5 5 -1 0]);
%!   assert (st ().timeQ, {"t", "dl"});
%!   kernel_standin ("set", "running", "dl");
%!   assert (evalc ("bnSetAbsDeadline (-7, 't')"), "");
%!   assert ([task("t").absDeadline handler("dl").timer.time], [-7 5]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bnSetBudget: the value check first, then the job; from the task's own
%! ## budget-overrun handler the time used since the stamp is charged first,
%! ## and the overrun timer moves by the change of the budget
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 0, 1, "sin");
%!   bnCreateTask ("o", 1, 1, "sin");
%!   bnCreateInterruptHandler ("w", 1, "sin");
%!   assert (evalc ("bnSetBudget (-1e-14, 't')"), report ("bnSetBudget: Negative budget!"));
%!   assert (evalc ("bnSetBudget (-1e-16, 't')"), ...
%!           report ("bnSetBudget: No running job of task 't'!"));
%!   bnCreateJob ("t");
%!   assert (evalc ("bnSetBudget (-1e-16, 't')"), "");
%!   assert (task ("t").budget, -1e-16);
%!   kernel_standin ("bindhandler", "w", "overrun", "t", "budget");
%!   ## budget 0 and timer 0 at stamp 0; at time 10 the handler charges 10
%!   kernel_standin ("set", "time", 10);
%!   kernel_standin ("set", "running", "w");
%!   bnSetBudget (0.3, "t");
%!   t = task ("t");
%!   assert ([t.budget t.budgetStamp handler("w").timer.time], [0.3 10 10.3], 1e-12);
%!   assert (st ().timeQ, {"t", "w"});
%!   kernel_standin ("set", "time", 10.3);
%!   kernel_standin ("set", "running", "o");
%!   bnSetBudget (0.5, "t");
%!   t = task ("t");
%!   assert ([t.budget t.budgetStamp handler("w").timer.time], [0.5 10 10.5], 1e-12);
%!   bnSetBudget (0.3, "t");
%!   kernel_standin ("set", "running", "w");
%!   bnSetBudget (0.5, "t");
%!   t = task ("t");
%!   assert ([t.budget t.budgetStamp handler("w").timer.time], [0.5 10.3 10.8], 1e-12);
%!   assert (st ().error, true);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bnSetBudget with no task running and no budget-overrun handler moves
%! ## no stamp: nothing was being charged
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   bnCreateJob ("t");
%!   kernel_standin ("set", "time", 4);
%!   assert (evalc ("bnSetBudget (0.2, 't')"), "");
%!   assert ([task("t").budget task("t").budgetStamp], [0.2 0]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect

%!test
%! ## bnSetPeriod moves the next release by the change and requeues the
%! ## release handler; a task without one, or whose release handler has no
%! ## timer, is not periodic
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("p", 1, 1, "sin");
%!   bnCreateTask ("q", 1, 1, "sin");
%!   bnCreateTask ("n", 1, 1, "sin");
%!   bnCreateInterruptHandler ("r", 1, "sin");
%!   bnCreateInterruptHandler ("s", 1, "sin");
%!   kernel_standin ("bindhandler", "r", "release", "p", 0.1);
%!   kernel_standin ("bindhandler", "s", "release", "q");
%!   assert (evalc ("bnSetPeriod (0.2, 'p')"), "");
%!   tm = handler ("r").timer;
%!   assert ([tm.time tm.period], [0.1 0.2], 1e-15);
%!   assert (st ().timeQ, {"r"});
%!   assert (evalc ("bnSetPeriod (-1, 'p')"), "");
%!   tm = handler ("r").timer;
%!   assert ([tm.time tm.period], [-1.1 -1], 1e-15);
%!   assert (evalc ("bnSetPeriod (0.2, 'n')"), report ("bnSetPeriod: Task 'n' not periodic!"));
%!   assert (evalc ("bnSetPeriod (0.2, 'q')"), report ("bnSetPeriod: Task 'q' not periodic!"));
%!   assert (handler ("s").timer, []);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bnSetPriority: the lower bound, the own priority only, and re-sorting
%! ## in readyQ ahead of equal tasks; other queues keep their order
%! kernel_standin ("create");
%! unwind_protect
%!   for n = {"a", "b", "c", "d"}
%!     bnCreateTask (n{1}, 1, 1, "sin");
%!   endfor
%!   bad = report ("bnSetPriority: Priorities should be positive numbers!");
%!   for v = {0, -1, 9e-16}
%!     assert (evalc ("bnSetPriority (v{1}, 'a')"), bad);
%!   endfor
%!   assert (evalc ("bnSetPriority (1e-15, 'd')"), "");
%!   assert (evalc ("bnSetPriority (NaN, 'd')"), "");
%!   assert (task ("d").priority, NaN);
%!   bnSetPriority (1, "a");
%!   bnSetPriority (2, "b");
%!   bnSetPriority (3, "c");
%!   for n = {"a", "b", "c"}
%!     kernel_standin ("enqueue", n{1}, "readyQ");
%!   endfor
%!   kernel_standin ("enqueue", "d", "timeQ");
%!   assert (st ().readyQ, {"a", "b", "c"});
%!   bnSetPriority (0.5, "c");
%!   assert (st ().readyQ, {"c", "a", "b"});
%!   bnSetPriority (0.5, "b");
%!   assert (st ().readyQ, {"b", "c", "a"});
%!   bnSetPriority (7, "d");
%!   assert ({st().timeQ task("d").owner}, {{"d"}, "timeQ"});
%!   kernel_standin ("settask", "a", "prioRaised", 1);
%!   kernel_standin ("settask", "a", "raisedPrio", 0.1);
%!   bnSetPriority (9, "a");
%!   a = task ("a");
%!   assert ([a.priority a.raisedPrio a.prioRaised], [9 0.1 1]);
%!   assert (st ().readyQ, {"a", "b", "c"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## re-sorting by the other setters that bear on the ready queue: a task
%! ## changed among equals goes ahead of them; bnSetWCET only stores
%! kernel_standin ("create");
%! unwind_protect
%!   for n = {"a", "b"}
%!     bnCreateTask (n{1}, 1, 1, "sin");
%!   endfor
%!   bnCreateInterruptHandler ("r", 1, "sin");
%!   kernel_standin ("bindhandler", "r", "release", "b", 0.1);
%!   bnCreateJob ("a");
%!   bnCreateJob ("b");
%!   kernel_standin ("enqueue", "a", "readyQ");
%!   kernel_standin ("enqueue", "b", "readyQ");
%!   steps = {"bnSetDeadline (2, 'a')",    {"a", "b"}
%!            "bnSetAbsDeadline (3, 'b')", {"b", "a"}
%!            "bnSetDeadline (1, 'a')",    {"a", "b"}
%!            "bnSetPeriod (0.3, 'b')",    {"b", "a"}
%!            "bnSetBudget (0.3, 'a')",    {"b", "a"}
%!            "bnSetWCET (0.3, 'a')",      {"b", "a"}};
%!   for i = 1:rows (steps)
%!     eval (steps{i, 1});
%!     assert (st ().readyQ, steps{i, 2});
%!   endfor
%!   assert (st ().error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bnSetDeadline follows the release, with or without a job, and leaves the
%! ## deadline-overrun timer alone; bnSetWCET touches neither budget nor timer
%! ## and gives the next job its budget
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   bnCreateInterruptHandler ("dl", 1, "sin");
%!   bnCreateInterruptHandler ("w", 1, "sin");
%!   kernel_standin ("bindhandler", "dl", "overrun", "t", "deadline");
%!   kernel_standin ("bindhandler", "w", "overrun", "t", "budget");
%!   kernel_standin ("settask", "t", "release", 3);
%!   bnSetDeadline (0.4, "t");
%!   assert ([task("t").deadline task("t").absDeadline], [0.4 3.4], 1e-15);
%!   kernel_standin ("set", "time", 3);
%!   bnCreateJob ("t");
%!   bnSetAbsDeadline (9, "t");
%!   bnSetDeadline (-0.5, "t");
%!   assert ([task("t").deadline task("t").absDeadline handler("dl").timer.time], [-0.5 2.5 9]);
%!   wt = handler ("w").timer.time;
%!   bnSetWCET (-2, "t");
%!   t = task ("t");
%!   assert ([t.wcet t.budget handler("w").timer.time], [-2 1 wt]);
%!   kernel_standin ("enqueue", "t", "");
%!   kernel_standin ("settask", "t", "nbrJobs", 0);
%!   bnCreateJob ("t");
%!   assert (task ("t").budget, -2);
%!   assert (st ().error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
