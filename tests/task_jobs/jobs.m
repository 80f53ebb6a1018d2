## bnCreateJob and bnKillJob: release, pending jobs, ending a job, and the
## refusals that leave the task as it was.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function t = task (name)
%!  t = st ().tasks;
%!  t = t(strcmp ({t.name}, name));
%!endfunction

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!test
%! ## a job released at once, a pending one, a kill that releases the pending
%! ## job at its arrival time, and a kill of the last job
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 0.5, 1, "sin");
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   kernel_standin ("settask", "t", "wcet", 0.1);
%!   kernel_standin ("set", "time", 2.0);
%!   assert (evalc ("bnCreateJob ('t')"), "");
%!   t = task ("t");
%!   assert ([t.release t.absDeadline t.budget t.nbrJobs t.state], [2 2.5 0.1 1 0]);
%!   assert (t.pending, zeros (1, 0));
%!   assert (st ().timeQ, {"t"});
%!   assert (st ().hookCalls, {"arrivalHook", "t"; "releaseHook", "t"});
%!
%!   kernel_standin ("set", "time", 2.2);
%!   assert (evalc ("bnCreateJob ('t')"), "");
%!   t = task ("t");
%!   assert ([t.release t.absDeadline t.budget t.nbrJobs t.state], [2 2.5 0.1 2 0]);
%!   assert (t.pending, 2.2);
%!   assert (st ().hookCalls(3, :), {"arrivalHook", "t"});
%!   assert (rows (st ().hookCalls), 3);
%!
%!   kernel_standin ("set", "time", 2.3);
%!   kernel_standin ("set", "running", "h");
%!   assert (evalc ("bnKillJob ('t')"), "");
%!   t = task ("t");
%!   assert ([t.timeLeft t.segment], [0 0]);
%!   assert ([t.release t.absDeadline t.budget t.nbrJobs t.state], [2.2 2.2+0.5 0.1 1 4]);
%!   assert (t.pending, zeros (1, 0));
%!   assert (st ().timeQ, {"t"});
%!   assert (st ().hookCalls(4:end, :), {"finishHook", "t"; "releaseHook", "t"});
%!
%!   kernel_standin ("set", "running", "");
%!   assert (evalc ("bnKillJob ('t')"), "");
%!   t = task ("t");
%!   assert ([t.release t.absDeadline t.nbrJobs t.state], [2.2 2.2+0.5 0 0]);
%!   assert (t.owner, "");
%!   assert (st ().timeQ, cell (1, 0));
%!   assert (st ().hookCalls(6:end, :), {"finishHook", "t"});
%!   assert (st ().error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the released job goes into timeQ by its release time, from any list;
%! ## a kill takes the task out of whatever list holds it and releases the
%! ## oldest pending job, which may lie in the past
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("a", 1, 1, "sin");
%!   bnCreateTask ("b", 1, 1, "sin");
%!   kernel_standin ("set", "time", 5);
%!   bnCreateJob ("a");
%!   kernel_standin ("set", "time", 3);
%!   kernel_standin ("enqueue", "b", "readyQ");
%!   bnCreateJob ("b");
%!   assert ({st().timeQ st().readyQ}, {{"b", "a"}, cell(1, 0)});
%!   bnCreateJob ("b");
%!   kernel_standin ("set", "time", 4);
%!   bnCreateJob ("b");
%!   assert (task ("b").pending, [3 4]);
%!   kernel_standin ("enqueue", "b", "readyQ");
%!   kernel_standin ("set", "time", 9);
%!   bnKillJob ("b");
%!   b = task ("b");
%!   assert ([b.release b.absDeadline b.nbrJobs b.state], [3 4 2 4]);
%!   assert (b.pending, 4);
%!   assert ({st().timeQ st().readyQ}, {{"b", "a"}, cell(1, 0)});
%!   bnKillJob ("b");
%!   assert ([task("b").release task("b").nbrJobs], [4 1]);
%!   assert (task ("b").pending, zeros (1, 0));
%!   assert (st ().timeQ, {"b", "a"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## refusals: one report each, the flag set, the task and the queues as
%! ## they were
%! long = repmat ("n", 1, 120);
%! cu = "bnCreateJob: Wrong number of input arguments! \nUsage: bnCreateJob(taskname)";
%! ku = "bnKillJob: Wrong number of input arguments!\nUsage: bnKillJob(taskname)";
%! cases = {
%!   "bnCreateJob", {},             cu
%!   "bnCreateJob", {"t", "t"},     cu
%!   "bnCreateJob", {1},            "bnCreateJob: taskname must be a string"
%!   "bnCreateJob", {""},           "bnCreateJob: taskname must be a string"
%!   "bnCreateJob", {["t"; "t"]},   "bnCreateJob: taskname must be a string"
%!   "bnCreateJob", {"x"},          "bnCreateJob: Non-existent task 'x'"
%!   "bnCreateJob", {"h"},          "bnCreateJob: Non-existent task 'h'"
%!   "bnCreateJob", {long},         ["bnCreateJob: Non-existent task '" long(1:99) "'"]
%!   "bnKillJob",   {},             ku
%!   "bnKillJob",   {"t", 1},       ku
%!   "bnKillJob",   {1},            "bnKillJob: taskname must be a non-empty string"
%!   "bnKillJob",   {""},           "bnKillJob: taskname must be a non-empty string"
%!   "bnKillJob",   {"x"},          "bnKillJob: Non-existent task 'x'!"
%!   "bnKillJob",   {"idle"},       "bnKillJob: No job to kill for task 'idle'!"
%!   "bnKillJob",   {"t"},          "bnKillJob: Can not kill myself while running!"
%! };
%! for i = 1:rows (cases)
%!   [cmd, args, msg] = cases{i, :};
%!   kernel_standin ("create");
%!   unwind_protect
%!     bnCreateTask ("t", 1, 1, "sin");
%!     bnCreateTask ("idle", 1, 1, "sin");
%!     bnCreateInterruptHandler ("h", 1, "sin");
%!     kernel_standin ("set", "time", 1);
%!     bnCreateJob ("t");
%!     bnCreateJob ("t");
%!     kernel_standin ("set", "running", "t");
%!     before = st ();
%!     assert (evalc ("feval (cmd, args{:})"), report (msg));
%!     after = st ();
%!     assert (after.error, true);
%!     after.error = false;
%!     assert (isequal (after, before), true);
%!   unwind_protect_cleanup
%!     kernel_standin ("destroy");
%!   end_unwind_protect
%! endfor
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! assert (evalc ("bnCreateJob ('t')"), notice);
%! assert (evalc ("bnKillJob ()"), notice);
%! assert_no_live_records ();

%!test
%! ## a kernel whose job count runs ahead of its pending list: the kill ends
%! ## the job and releases nothing, instead of reading a missing entry
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   kernel_standin ("set", "time", 1);
%!   bnCreateJob ("t");
%!   kernel_standin ("settask", "t", "nbrJobs", 2);
%!   assert (evalc ("bnKillJob ('t')"), "");
%!   t = task ("t");
%!   assert ([t.nbrJobs t.state t.release], [1 0 1]);
%!   assert (t.owner, "");
%!   assert (st ().hookCalls(end, :), {"finishHook", "t"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
