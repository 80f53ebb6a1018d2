## bnSetData, bnNonPreemptable and bnNoSchedule: what each changes, their
## argument tests, and that every refusal leaves the records as they were.

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function fixture ()
%!  ## tasks t1 and t2, handlers h and t2 (a handler sharing a task's name)
%!  kernel_standin ("create");
%!  bnCreateTask ("t1", 1, 1, "sin");
%!  bnCreateTask ("t2", 1, 1, "sin", 42);
%!  bnCreateInterruptHandler ("h", 1, "sin", "hdata");
%!  bnCreateInterruptHandler ("t2", 1, "sin");
%!endfunction

%!function same_but_error (before, msg)
%!  ## the only change a refusal makes is the flag
%!  after = st ();
%!  assert (after.error, true);
%!  after.error = before.error;
%!  assert (isequal (after, before), ["changed by: " msg]);
%!endfunction

%!test
%! ## bnSetData replaces the data with a copy; the caller's variable is not
%! ## kept, and any value goes, sparse ones among them
%! fixture ();
%! unwind_protect
%!   data = struct ("gain", {1, 2}, "name", "pid");
%!   assert (evalc ("bnSetData ('t1', data)"), "");
%!   data(1).gain = 99;
%!   assert (st ().tasks(1).data, struct ("gain", {1, 2}, "name", "pid"));
%!   assert (bnGetData ("t1"), struct ("gain", {1, 2}, "name", "pid"));
%!   for v = {[], "text", {sparse([1 0 2]), 3}, sparse(eye (3)), int8([1 2]), @sin}
%!     bnSetData ("t1", v{1});
%!     assert (bnGetData ("t1"), v{1});
%!     assert (bnGetData ("t1"), v{1});
%!   endfor
%!   assert (st ().tasks(2).data, 42);
%!   assert (st ().error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bnSetData refusals: arguments, unknown tasks, handlers, a task with C
%! ## data only
%! fixture ();
%! unwind_protect
%!   bnCreateTask ("c", 1, 1, "sin");
%!   task_cprobe ("cdata", "c");
%!   wrong = report ("bnSetData: Wrong number of input arguments!\nUsage: bnSetData(taskname,data)");
%!   tname = report ("bnSetData: taskname must be a string");
%!   cases = {
%!     {"t1"},                 wrong
%!     {"t1", 1, 2},           wrong
%!     {},                     wrong
%!     {"", 1},                tname
%!     {["t1"; "t2"], 1},      tname
%!     {1, 1},                 tname
%!     {"h", 1},               report("bnSetData: Non-existent task 'h'!")
%!     {"T1", 1},              report("bnSetData: Non-existent task 'T1'!")
%!     {"c", 1},               report("bnSetData: Task 'c' doesn't have data!")
%!   };
%!   before = st ();
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "error", 0);
%!     assert (evalc ("bnSetData (cases{i, 1}{:})"), cases{i, 2});
%!     same_but_error (before, cases{i, 2});
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bnNonPreemptable: in any phase, from any caller; only tasks
%! fixture ();
%! unwind_protect
%!   kernel_standin ("set", "initPhase", 0);
%!   kernel_standin ("set", "running", "h");
%!   assert (evalc ("bnNonPreemptable ('t2')"), "");
%!   assert ([st().tasks.preemptable], [true false]);
%!   bnNonPreemptable ("t2");
%!   assert ([st().tasks.preemptable], [true false]);
%!   wrong = report ("bnNonPreemptable: Wrong number of input arguments!\nUsage: bnNonPreemptable(taskname)");
%!   tname = report ("bnNonPreemptable: taskname must be a non-empty string");
%!   cases = {
%!     {},              wrong
%!     {"t1", "t1"},    wrong
%!     {""},            tname
%!     {["t1"; "t2"]},  tname
%!     {1},             tname
%!     {"h"},           report("bnNonPreemptable: Non-existent task 'h'!")
%!     {"t1 "},         report("bnNonPreemptable: Non-existent task 't1 '!")
%!   };
%!   before = st ();
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "error", 0);
%!     assert (evalc ("bnNonPreemptable (cases{i, 1}{:})"), cases{i, 2});
%!     same_but_error (before, cases{i, 2});
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bnNoSchedule: a task, a handler, or both of one name; a second call for
%! ## a hidden object changes no counter
%! fixture ();
%! unwind_protect
%!   s = st ();
%!   assert ([s.nbrShownTasks s.nbrShownHandlers], [2 2]);
%!   assert (evalc ("bnNoSchedule ('t2')"), "");
%!   s = st ();
%!   assert ([s.tasks.display; s.handlers.display], [true false; true false]);
%!   assert ([s.nbrShownTasks s.nbrShownHandlers], [1 1]);
%!   bnNoSchedule ("t2");
%!   bnNoSchedule ("h");
%!   bnNoSchedule ("h");
%!   s = st ();
%!   assert ([s.tasks.display; s.handlers.display], [true false; false false]);
%!   assert ([s.nbrShownTasks s.nbrShownHandlers], [1 0]);
%!   bnNoSchedule ("t1");
%!   s = st ();
%!   assert ([s.nbrShownTasks s.nbrShownHandlers s.error], [0 0 false]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bnNoSchedule refusals; after the initialisation function every call is
%! ## refused, also for a name that does not exist
%! fixture ();
%! unwind_protect
%!   wrong = report ("bnNoSchedule: Wrong number of input arguments!\nUsage: bnNoSchedule(name)");
%!   nname = report ("bnNoSchedule: name must be a non-empty string");
%!   late = report ("bnNoSchedule: Can only be called from the init-function!");
%!   none = @(n) report (sprintf ("bnNoSchedule: Non-existent task or handler '%s'\n", n));
%!   long = repmat ("z", 1, 120);
%!   cases = {
%!     1, {},              wrong
%!     1, {"t1", "h"},     wrong
%!     1, {""},            nname
%!     1, {["t1"; "t2"]},  nname
%!     1, {7},             nname
%!     1, {"T2"},          none("T2")
%!     1, {long},          none(long(1:99))
%!     0, {"t1"},          late
%!     0, {"h"},           late
%!     0, {"nosuch"},      late
%!   };
%!   before = st ();
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "initPhase", cases{i, 1});
%!     kernel_standin ("set", "error", 0);
%!     assert (evalc ("bnNoSchedule (cases{i, 2}{:})"), cases{i, 3});
%!     kernel_standin ("set", "initPhase", 1);
%!     same_but_error (before, cases{i, 3});
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## no kernel: the notice only
%! note = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! for c = {{"bnSetData", "t", 1}, {"bnSetData"}, {"bnNonPreemptable", "t"}, ...
%!          {"bnNoSchedule", "t"}, {"bnNoSchedule", 1, 2}}
%!   assert (evalc ("feval (c{1}{:})"), note);
%! endfor
