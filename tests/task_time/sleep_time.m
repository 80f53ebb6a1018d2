## bnSleepUntil, bnSleep, bnCurrentTime and bnSetNextSegment.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!function t = task (name)
%!  s = kernel_standin ("state");
%!  t = s.tasks(strcmp ({s.tasks.name}, name));
%!endfunction

%!test
%! ## sleeping takes the running task out of any queue into the time queue,
%! ## ordered by its new release; the suspend hook is called once each time
%! kernel_standin ("create");
%! unwind_protect
%!   for n = {"a", "b", "c"}
%!     bnCreateTask (n{1}, 1, 1, "sin");
%!   endfor
%!   kernel_standin ("set", "time", 2);
%!   kernel_standin ("enqueue", "a", "readyQ");
%!   kernel_standin ("enqueue", "b", "readyQ");
%!   kernel_standin ("set", "running", "a");
%!   assert (evalc ("bnSleep (3)"), "");
%!   kernel_standin ("set", "running", "b");
%!   assert (evalc ("bnSleepUntil (4)"), "");
%!   ## in no list before; a release in the past is queued like any other
%!   kernel_standin ("set", "running", "c");
%!   assert (evalc ("bnSleepUntil (-1)"), "");
%!   s = st ();
%!   assert (s.readyQ, cell (1, 0));
%!   assert (s.timeQ, {"c", "b", "a"});
%!   assert ([s.tasks.release], [5 4 -1]);
%!   assert ([s.tasks.state], [4 4 4]);
%!   assert ({s.tasks.owner}, {"timeQ", "timeQ", "timeQ"});
%!   assert (s.hookCalls, {"suspendHook", "a"; "suspendHook", "b"; "suspendHook", "c"});
%!   ## sleeping again from the time queue re-sorts; 0 sleeps until now
%!   kernel_standin ("set", "running", "a");
%!   assert (evalc ("bnSleep (0)"), "");
%!   s = st ();
%!   assert (s.timeQ, {"c", "a", "b"});
%!   assert (task ("a").release, 2);
%!   assert (rows (s.hookCalls), 4);
%!   assert (s.error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bnSleep counts from the kernel's time, not its local time; a negative
%! ## duration is taken
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   kernel_standin ("set", "running", "t");
%!   kernel_standin ("set", "time", 10);
%!   kernel_standin ("set", "clockOffset", 2);
%!   kernel_standin ("set", "clockDrift", 2);
%!   bnSleep (1.5);
%!   assert (task ("t").release, 11.5);
%!   bnSleep (-4);
%!   assert (task ("t").release, 6);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect

%!test
%! ## no running task is an error; a handler's call is a notice that
%! ## changes nothing
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   kernel_standin ("enqueue", "h", "readyQ");
%!   kernel_standin ("set", "running", "h");
%!   ignored = "bnSleep(Until): Call from interrupt handler ignored!\n";
%!   assert (evalc ("bnSleep (1)"), ignored);
%!   assert (evalc ("bnSleepUntil (1)"), ignored);
%!   s = st ();
%!   assert ([s.readyQ s.timeQ], {"h"});
%!   assert (s.hookCalls, cell (0, 2));
%!   assert (s.error, false);
%!   kernel_standin ("set", "running", "");
%!   for cmd = {"bnSleep (1)", "bnSleepUntil (1)"}
%!     kernel_standin ("set", "error", false);
%!     assert (evalc (cmd{1}), report ("bnSleep(Until): No running task!"));
%!     assert (st ().error, true);
%!   endfor
%!   assert (task ("t").release, 0);
%!   assert (st ().timeQ, cell (1, 0));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the argument tests of the four commands
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   kernel_standin ("set", "running", "t");
%!   su = "bnSleepUntil: Wrong number of input arguments!\nUsage: bnSleepUntil(time)";
%!   sl = "bnSleep: Wrong number of input arguments!\nUsage: bnSleep(duration)";
%!   ct = ["bnCurrentTime: Wrong number of input arguments!\nUsage: bnCurrentTime or\n" ...
%!         "       bnCurrentTime(new time)"];
%!   sg = "bnSetNextSegment: Wrong number of input arguments!\nUsage: bnSetNextSegment(segment)";
%!   cases = {
%!     "bnSleepUntil",     {},            su
%!     "bnSleepUntil",     {1, 2},        su
%!     "bnSleepUntil",     {[1 2]},       "bnSleepUntil: time must be a number"
%!     "bnSleepUntil",     {1i},          "bnSleepUntil: time must be a number"
%!     "bnSleepUntil",     {"1"},         "bnSleepUntil: time must be a number"
%!     "bnSleep",          {},            sl
%!     "bnSleep",          {[1 2]},       "bnSleep: duration must be a number"
%!     "bnSleep",          {2+1i},        "bnSleep: duration must be a number"
%!     "bnSleep",          {int8(1)},     "bnSleep: duration must be a number"
%!     "bnSleep",          {[]},          "bnSleep: duration must be a number"
%!     "bnCurrentTime",    {1, 2},        ct
%!     "bnCurrentTime",    {"5"},         "bnCurrentTime: new time must be a double"
%!     "bnCurrentTime",    {single(5)},   "bnCurrentTime: new time must be a double"
%!     "bnCurrentTime",    {[]},          "bnCurrentTime: new time must be a double"
%!     "bnSetNextSegment", {},            sg
%!     "bnSetNextSegment", {1, 2},        sg
%!     "bnSetNextSegment", {[1 2]},       "bnSetNextSegment: segment must be an integer"
%!     "bnSetNextSegment", {3i},          "bnSetNextSegment: segment must be an integer"
%!     "bnSetNextSegment", {true},        "bnSetNextSegment: segment must be an integer"
%!   };
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "error", false);
%!     assert (evalc ("x = feval (cases{i, 1}, cases{i, 2}{:});", "y = 1;"), ...
%!             report (cases{i, 3}), num2str (i));
%!     assert (exist ("x", "var"), 0);
%!     assert (st ().error, true);
%!   endfor
%!   s = st ();
%!   assert ([s.time s.clockOffset s.tasks.segment s.tasks.release], [0 0 0 0]);
%!   assert (s.timeQ, cell (1, 0));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## reading the clock: times of 1e-15 and below read as 0
%! kernel_standin ("create");
%! unwind_protect
%!   for c = [2.5 2.5; 1.1e-15 1.1e-15; 1e-15 0; 0 0; -3 0; NaN 0; Inf Inf]'
%!     kernel_standin ("set", "time", c(1));
%!     assert (bnCurrentTime (), c(2));
%!   endfor
%!   assert (st ().error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect

%!test
%! ## setting the clock returns the former time as it was and moves the
%! ## offset by the same step, so the local time does not jump
%! kernel_standin ("create");
%! unwind_protect
%!   local = @(s) (s.time - s.clockOffset) / s.clockDrift;
%!   kernel_standin ("set", "time", 2);
%!   assert (bnCurrentTime (5), 2);
%!   s = st ();
%!   assert ([s.time s.clockOffset local(s)], [5 3 2]);
%!   ## backwards, from a drifting clock, with the first element of a row
%!   kernel_standin ("set", "clockDrift", 4);
%!   before = local (st ());
%!   assert (bnCurrentTime ([1 7 9]), 5);
%!   s = st ();
%!   assert ([s.time s.clockOffset local(s)], [1 -1 before]);
%!   ## the former time is returned without the 1e-15 rule; a complex
%!   ## value gives its real part
%!   kernel_standin ("set", "time", -2);
%!   assert (bnCurrentTime (3 + 4i), -2);
%!   assert (st ().time, 3);
%!   assert (st ().error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect

%!test
%! ## the next segment counts from 1 and is stored from 0, for tasks and
%! ## handlers alike; fractions are cut toward zero
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   cases = {"t", 2.7, 1; "h", 0, -1; "t", -2.9, -3; "h", 5, 4; "t", NaN, -1;
%!            "h", 1e12, 2147483646; "t", -1e12, -2147483648; "h", -Inf, -2147483648};
%!   for i = 1:rows (cases)
%!     [who, seg, kept] = cases{i, :};
%!     kernel_standin ("set", "running", who);
%!     assert (evalc ("bnSetNextSegment (seg)"), "");
%!     s = st ();
%!     if (strcmp (who, "t"))
%!       assert (s.tasks.segment, kept);
%!     else
%!       assert (s.handlers.segment, kept);
%!     endif
%!   endfor
%!   assert (st ().error, false);
%!   ## no running task: reported, nothing touched
%!   kernel_standin ("set", "running", "");
%!   assert (evalc ("bnSetNextSegment (3)"), report ("bnSetNextSegment: No running task!"));
%!   s = st ();
%!   assert ([s.tasks.segment s.handlers.segment s.error], [-2147483648 -2147483648 1]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
