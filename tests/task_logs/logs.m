## bnCreateLog, bnLogStart, bnLogStop and bnLogNow: creating a task's logs,
## the argument tests, and what each record writes where.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!function l = logof (name, slot)
%!  ## the log in slot 1 to 10 of a task
%!  t = st ().tasks;
%!  l = t(strcmp ({t.name}, name)).logs{slot};
%!endfunction

%!function n = log_name (l)
%!  if (isempty (l))
%!    n = "";
%!  else
%!    n = l.name;
%!  endif
%!endfunction

%!function kernel_with (varargin)
%!  kernel_standin ("create");
%!  for t = varargin
%!    bnCreateTask (t{1}, 1, 1, "sin");
%!  endfor
%!endfunction

%!test
%! ## no kernel: the notice alone
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! assert (evalc ("bnCreateLog ('t', 6, 'v', 3)"), notice);
%! for cmd = {"bnLogStart", "bnLogStop", "bnLogNow"}
%!   assert (evalc ("feval (cmd{1}, 1)"), notice);
%!   assert (evalc ("feval (cmd{1})"), notice);
%! endfor

%!test
%! ## bnCreateLog's argument tests in their order; the type and the size are
%! ## truncated toward zero
%! usage = "bnCreateLog: Wrong number of input arguments!\nUsage: bnCreateLog(taskname, logtype, variable, size)";
%! tn = "bnCreateLog: taskname must be a non-empty string";
%! ty = "bnCreateLog: type must be a positive number";
%! vn = "bnCreateLog: variable must be a non-empty string";
%! sz = "bnCreateLog: size must be a positive number";
%! cases = {
%!   {"t", 6, "v"},                 usage
%!   {"t", 6, "v", 3, 4},           usage
%!   {"", 6, "v", 3},               tn
%!   {6, 6, "v", 3},                tn
%!   {["tt"; "tt"], 6, "v", 3},     tn
%!   {"t", 0.5, "v", 3},            ty
%!   {"t", 0, "v", 3},              ty
%!   {"t", -1, "v", 3},             ty
%!   {"t", NaN, "v", 3},            ty
%!   {"t", [6 6], "v", 3},          ty
%!   {"t", 6+1i, "v", 3},           ty
%!   {"t", "6", "v", 3},            ty
%!   {"t", int8(6), "v", 3},        ty
%!   {"t", 6, "", 3},               vn
%!   {"t", 6, 5, 3},                vn
%!   {"t", 6, "v", 0.9},            sz
%!   {"t", 6, "v", -2},             sz
%!   {"t", 6, "v", [3 3]},          sz
%!   {"t", 6, "v", []},             sz
%!   {"t", 7, "v", 3},              "bnCreateLog: unknown log type 7"
%!   {"t", Inf, "v", 3},            "bnCreateLog: unknown log type 2147483647"
%!   {"nosuch", 6, "v", 3},         "bnCreateLog: Non-existent task 'nosuch'"
%!   {"t", 6.9, "v", 10.9},         ""
%! };
%! for i = 1:rows (cases)
%!   kernel_with ("t");
%!   unwind_protect
%!     args = cases{i, 1};
%!     expected = cases{i, 2};
%!     if (! isempty (expected))
%!       expected = report (expected);
%!     endif
%!     assert (evalc ("bnCreateLog (args{:})"), expected);
%!     s = st ();
%!     assert (s.error, ! isempty (expected));
%!     assert (s.tasks.nbrUserLogs, double (isempty (expected)));
%!   unwind_protect_cleanup
%!     kernel_standin ("destroy");
%!   end_unwind_protect
%! endfor
%! kernel_with ("t");
%! unwind_protect
%!   bnCreateLog ("t", 6.9, "v", 10.9);
%!   l = logof ("t", 6);
%!   assert ({l.name l.size l.writeIdx l.startIdx l.values}, {"v", 10, 0, 0, zeros(1, 10)});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## outside the initialisation function nothing is created, and this is
%! ## reported before the type and the task are looked at
%! kernel_with ("t");
%! unwind_protect
%!   kernel_standin ("set", "initPhase", 0);
%!   for args = {{"t", 6, "v", 3}, {"t", 7, "v", 3}, {"nosuch", 2, "v", 3}}
%!     assert (evalc ("bnCreateLog (args{1}{:})"), ...
%!             report ("bnCreateLog: Can only be called from the init-function!"));
%!   endfor
%!   t = st ().tasks;
%!   assert (t.nbrUserLogs, 0);
%!   assert (all (cellfun ("isempty", t.logs)));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## types 1 to 5 fill their own slot once; user logs take slots 6 to 10 in
%! ## the order of their creation, five at most
%! long = repmat ("v", 1, 120);
%! kernel_with ("t", "u", long);
%! unwind_protect
%!   for k = 1:5
%!     assert (evalc ("bnCreateLog ('t', 6, sprintf ('user%d', k), k)"), "");
%!   endfor
%!   assert (evalc ("bnCreateLog ('t', 6, 'sixth', 1)"), report (["bnCreateLog: Maximum number of user " ...
%!           "logs exceeded! Can not create log variable sixth for task t"]));
%!   assert (evalc ("bnCreateLog ('t', 3, 'resp', 4)"), "");
%!   assert (evalc ("bnCreateLog ('t', 3, 'again', 4)"), report ("bnCreateLog: log already assigned"));
%!   assert (evalc ("bnCreateLog ('u', 3, 'resp', 2)"), "");
%!   t = st ().tasks;
%!   assert ([t.nbrUserLogs], [5 0 0]);
%!   names = cellfun (@(l) log_name (l), t(1).logs, "UniformOutput", false);
%!   assert (names, {"", "", "resp", "", "", "user1", "user2", "user3", "user4", "user5"});
%!   assert (cellfun (@(l) l.size, t(1).logs(6:10)), 1:5);
%!   assert (t(2).logs{3}.size, 2);
%!   assert (cellfun ("isempty", t(2).logs), [true true false true true true(1, 5)]);
%!   ## the maximum-exceeded message names both at their full 99 characters
%!   for k = 1:5
%!     bnCreateLog (long, 6, "v", 1);
%!   endfor
%!   out = evalc ("bnCreateLog ([long 'x'], 6, [long 'y'], 1)");
%!   assert (out, report (["bnCreateLog: Maximum number of user logs exceeded! Can not create log " ...
%!                         "variable " long(1:99) " for task " long(1:99)]));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the recording commands' argument tests; logID is truncated
%! for cmd = {"bnLogStart", "bnLogStop", "bnLogNow"}
%!   C = cmd{1};
%!   usage = sprintf ("%s: Wrong number of input arguments!\nUsage: %s(logID)", C, C);
%!   id = [C ": logID must be a positive number"];
%!   oob = [C ": Log ID out of bounds!"];
%!   cases = {
%!     {},        usage
%!     {1, 2},    usage
%!     {0},       id
%!     {0.9},     id
%!     {-1},      id
%!     {NaN},     id
%!     {[1 2]},   id
%!     {1i},      id
%!     {"1"},     id
%!     {6},       oob
%!     {5.9},     ""
%!     {Inf},     oob
%!   };
%!   for i = 1:rows (cases)
%!     kernel_with ("t");
%!     unwind_protect
%!       kernel_standin ("set", "running", "t");
%!       args = cases{i, 1};
%!       expected = cases{i, 2};
%!       if (! isempty (expected))
%!         expected = report (expected);
%!       endif
%!       assert (evalc ("feval (C, args{:})"), expected);
%!       assert (st ().error, ! isempty (expected));
%!     unwind_protect_cleanup
%!       kernel_standin ("destroy");
%!     end_unwind_protect
%!   endfor
%! endfor
%! assert_no_live_records ();

%!test
%! ## starts and stops meet in one entry; a full log drops later records;
%! ## bnLogNow writes the local time at the stop index
%! kernel_with ("t");
%! unwind_protect
%!   bnCreateLog ("t", 6, "pairs", 2);
%!   bnCreateLog ("t", 6, "mixed", 4);
%!   kernel_standin ("set", "running", "t");
%!   steps = {1, "start", 1; 1.5, "stop", 1; 2, "start", 1; 2.25, "stop", 1; 3, "start", 1; 4, "stop", 1;
%!            10, "stop", 2; 11, "now", 2; 12, "start", 2; 13, "start", 2; 14, "stop", 2};
%!   for i = 1:rows (steps)
%!     kernel_standin ("set", "time", steps{i, 1});
%!     switch (steps{i, 2})
%!       case "start"
%!         bnLogStart (steps{i, 3});
%!       case "stop"
%!         bnLogStop (steps{i, 3});
%!       case "now"
%!         bnLogNow (steps{i, 3});
%!     endswitch
%!   endfor
%!   l = logof ("t", 6);
%!   assert ([l.values l.startIdx l.writeIdx], [0.5 0.25 2 2]);
%!   l = logof ("t", 7);
%!   ## the two indices run apart: the stop at 10 (no start: the time itself)
%!   ## and the now at 11 fill entries 1 and 2, the starts at 12 and 13 then
%!   ## write over entries 1 and 2, and the stop at 14 meets entry 3 unstarted
%!   assert ([l.values l.startIdx l.writeIdx], [12 13 14 0 2 3]);
%!   assert (st ().error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the local time: (time - clockOffset) / clockDrift; a missing log does
%! ## nothing; logID 2.7 is user log 2
%! kernel_with ("t");
%! unwind_protect
%!   bnCreateLog ("t", 6, "a", 3);
%!   bnCreateLog ("t", 6, "b", 3);
%!   kernel_standin ("set", "running", "t");
%!   kernel_standin ("set", "time", 5);
%!   kernel_standin ("set", "clockOffset", 1);
%!   kernel_standin ("set", "clockDrift", 2);
%!   bnLogNow (2.7);
%!   assert (evalc ("bnLogNow (3)"), "");
%!   assert (evalc ("bnLogStart (5)"), "");
%!   assert (logof ("t", 7).values, [2 0 0]);
%!   assert (logof ("t", 6).values, [0 0 0]);
%!   assert (st ().error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## from an interrupt handler: a plain notice, nothing recorded, no flag;
%! ## with nothing running: an error report, nothing recorded
%! kernel_with ("t");
%! unwind_protect
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   bnCreateLog ("t", 6, "a", 2);
%!   kernel_standin ("set", "time", 3);
%!   for cmd = {"bnLogStart", "bnLogStop", "bnLogNow"}
%!     kernel_standin ("set", "running", "h");
%!     assert (evalc ("feval (cmd{1}, 1)"), [cmd{1} ": Call from interrupt handler ignored!\n"]);
%!     assert (st ().error, false);
%!     kernel_standin ("set", "running", "");
%!     assert (evalc ("feval (cmd{1}, 1)"), report ([cmd{1} ": No running task!"]));
%!     kernel_standin ("set", "error", 0);
%!   endfor
%!   l = logof ("t", 6);
%!   assert ([l.values l.startIdx l.writeIdx], [0 0 0 0]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
