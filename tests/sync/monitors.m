## bnCreateMonitor, bnEnterMonitor and bnExitMonitor: holding, waiting,
## priority inheritance and the hand-over.

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!function m = mon (name)
%!  m = kernel_object ("monitors", name);
%!endfunction

%!function t = task (name)
%!  t = kernel_object ("tasks", name);
%!endfunction

%!function tasks (names, prios)
%!  for k = 1:numel (names)
%!    bnCreateTask (names{k}, 1, prios(k), "sin");
%!  endfor
%!endfunction

%!function run_as (name, varargin)
%!  ## the named task runs and calls the command
%!  kernel_standin ("set", "running", name);
%!  feval (varargin{:});
%!endfunction

%!test
%! ## no kernel: the notice alone, whatever the arguments
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! for c = {{"bnCreateMonitor", "m", 1}, {"bnCreateMonitor"}, {"bnEnterMonitor", "m"}, ...
%!          {"bnEnterMonitor", 1, 2}, {"bnExitMonitor", "m"}, {"bnExitMonitor"}}
%!   assert (evalc ("feval (c{1}{:})"), notice);
%! endfor

%!test
%! ## the argument checks in their order; each is an error report and
%! ## changes nothing
%! cu = "bnCreateMonitor: Wrong number of input arguments!\nUsage: bnCreateMonitor(monitorname, display)";
%! cn = "bnCreateMonitor: monitorname must be a string";
%! cd = "bnCreateMonitor: display must be an integer scalar";
%! nu = "bnEnterMonitor: Wrong number of input arguments!\nUsage: bnEnterMonitor(monitorname)";
%! nn = "bnEnterMonitor: monitorname must be a non-empty string";
%! xu = "bnExitMonitor: Wrong number of input arguments!\nUsage: bnExitMonitor(monitorname)";
%! xn = "bnExitMonitor: monitorname must be a non-empty string";
%! cases = {
%!   "bnCreateMonitor", {"m"},                cu
%!   "bnCreateMonitor", {"m", 1, 2},          cu
%!   "bnCreateMonitor", {1, 1},               cn
%!   "bnCreateMonitor", {{}, "x"},            cn
%!   "bnCreateMonitor", {"m", "1"},           cd
%!   "bnCreateMonitor", {"m", [1 0]},         cd
%!   "bnCreateMonitor", {"m", 1i},            cd
%!   "bnCreateMonitor", {"m", true},          cd
%!   "bnCreateMonitor", {"m", []},            cd
%!   "bnCreateMonitor", {"", 1},              "bnCreateMonitor: Name should be a non-empty string!"
%!   "bnEnterMonitor",  {},                   nu
%!   "bnEnterMonitor",  {"m", "m"},           nu
%!   "bnEnterMonitor",  {""},                 nn
%!   "bnEnterMonitor",  {["mm"; "mm"]},       nn
%!   "bnEnterMonitor",  {7},                  nn
%!   "bnEnterMonitor",  {char(zeros(1, 0))},  "bnEnterMonitor: Non-existent monitor ''!"
%!   "bnExitMonitor",   {},                   xu
%!   "bnExitMonitor",   {"m", "m"},           xu
%!   "bnExitMonitor",   {""},                 xn
%!   "bnExitMonitor",   {["mm"; "mm"]},       xn
%!   "bnExitMonitor",   {"M"},                "bnExitMonitor: Non-existent monitor 'M'!"
%! };
%! for i = 1:rows (cases)
%!   [cmd, args, msg] = cases{i, :};
%!   kernel_standin ("create");
%!   unwind_protect
%!     tasks ({"A"}, 1);
%!     if (! strcmp (cmd, "bnCreateMonitor"))
%!       bnCreateMonitor ("m", 1);
%!       run_as ("A", "bnEnterMonitor", "m");
%!     endif
%!     before = kernel_standin ("state");
%!     assert (evalc ("feval (cmd, args{:})"), report (msg));
%!     s = kernel_standin ("state");
%!     assert (s.error, true);
%!     s.error = false;
%!     assert (s, before);
%!   unwind_protect_cleanup
%!     kernel_standin ("destroy");
%!   end_unwind_protect
%! endfor
%! assert_no_live_records ();

%!test
%! ## creation: display truncated toward zero, the two counters, a free
%! ## monitor with an empty queue; names unique among monitors only
%! kernel_standin ("create");
%! unwind_protect
%!   long = repmat ("m", 1, 120);
%!   cases = {"a", 1, true; "b", 0.4, false; "c", -1, true; "d", 0, false; ...
%!            "e", 2.9, true; "f", NaN, false; "g", -0.9, false; long, 1e10, true};
%!   for i = 1:rows (cases)
%!     [name, display, shown] = cases{i, :};
%!     assert (evalc ("bnCreateMonitor (name, display)"), "");
%!     m = mon (name(1:min (end, 99)));
%!     assert (isequal (m.display, shown), "case %d", i);
%!     assert ({m.heldBy m.waitingQ}, {"", cell(1, 0)});
%!   endfor
%!   s = kernel_standin ("state");
%!   assert ([s.nbrOfMonitors s.nbrShownMonitors s.error], [8 4 0]);
%!   bnCreateSemaphore ("x", 1);
%!   assert (evalc ("bnCreateMonitor ('x', 1)"), "");
%!   for name = {"a", [long(1:99) "tail"]}
%!     assert (evalc ("bnCreateMonitor (name{1}, 0)"), ...
%!             report ("bnCreateMonitor: Name of monitor not unique!"));
%!   endfor
%!   assert (mon ("a").display, true);
%!   s = kernel_standin ("state");
%!   assert ([numel(s.monitors) s.nbrOfMonitors s.nbrShownMonitors], [9 9 5]);
%!   ## the kernel check comes before the lookup
%!   kernel_standin ("set", "initialised", 0);
%!   assert (evalc ("bnCreateMonitor ('a', 1)"), ...
%!           report ("bnCreateMonitor: Kernel must be initialized before creation of monitors!"));
%!   assert (evalc ("bnCreateMonitor ('', 1)"), ...
%!           report ("bnCreateMonitor: Name should be a non-empty string!"));
%!   assert (numel (kernel_standin ("state").monitors), 9);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## entering a free monitor: the caller holds it and goes on where it was
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"A"}, 1);
%!   bnCreateMonitor ("m", 0);
%!   kernel_standin ("enqueue", "A", "readyQ");
%!   kernel_standin ("set", "running", "A");
%!   assert (evalc ("bnEnterMonitor ('m')"), "");
%!   assert (mon ("m").heldBy, "A");
%!   assert ({task("A").owner task("A").state task("A").prioRaised}, {"readyQ", 0, false});
%!   assert (kernel_standin ("state").hookCalls, cell (0, 2));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## callers of a held monitor wait in priority order with the suspend hook;
%! ## a more urgent one raises the holder, who is re-sorted in readyQ
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"H", "R", "C2", "C3", "C1", "Ceq", "Cnan"}, [5 1.5 2 3 1 5 NaN]);
%!   bnCreateMonitor ("m", 1);
%!   run_as ("H", "bnEnterMonitor", "m");
%!   kernel_standin ("enqueue", "H", "readyQ");
%!   kernel_standin ("enqueue", "R", "readyQ");
%!   ## caller, H's raise afterwards, readyQ afterwards
%!   steps = {"Ceq",  false, 0, {"R", "H"}
%!            "Cnan", false, 0, {"R", "H"}
%!            "C2",   true,  2, {"R", "H"}
%!            "C3",   true,  2, {"R", "H"}
%!            "C1",   true,  1, {"H", "R"}};
%!   for i = 1:rows (steps)
%!     [who, raised, prio, readyq] = steps{i, :};
%!     assert (evalc ("run_as (who, 'bnEnterMonitor', 'm')"), "");
%!     h = task ("H");
%!     assert (isequal ({h.prioRaised h.raisedPrio}, {raised prio}), "step %d", i);
%!     assert (kernel_standin ("state").readyQ, readyq);
%!     assert ({task(who).owner task(who).state}, {"WaitingQ", 3});
%!   endfor
%!   m = mon ("m");
%!   assert (m.heldBy, "H");
%!   assert (m.waitingQ, {"C1", "C2", "C3", "Ceq", "Cnan"});
%!   s = kernel_standin ("state");
%!   assert (s.hookCalls(:, 2)', {"Ceq", "Cnan", "C2", "C3", "C1"});
%!   assert (all (strcmp (s.hookCalls(:, 1), "suspendHook")));
%!   assert (s.error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## only the holder is raised, not the holder of the monitor it waits for
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"H1", "H2", "C"}, [5 4 1]);
%!   bnCreateMonitor ("m1", 0);
%!   bnCreateMonitor ("m2", 0);
%!   run_as ("H1", "bnEnterMonitor", "m1");
%!   run_as ("H2", "bnEnterMonitor", "m2");
%!   run_as ("H2", "bnEnterMonitor", "m1");
%!   assert ([task("H1").prioRaised task("H1").raisedPrio], [true 4]);
%!   run_as ("C", "bnEnterMonitor", "m2");
%!   assert ([task("H2").prioRaised task("H2").raisedPrio], [true 1]);
%!   assert ([task("H1").prioRaised task("H1").raisedPrio], [true 4]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## exit hands the monitor to the first waiter at once and drops the
%! ## holder's whole raise; with nobody waiting the monitor is free
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"H", "R", "W1", "W2"}, [5 3 1 2]);
%!   bnCreateMonitor ("m", 1);
%!   bnCreateMonitor ("n", 1);
%!   run_as ("H", "bnEnterMonitor", "n");
%!   run_as ("H", "bnEnterMonitor", "m");
%!   run_as ("W2", "bnEnterMonitor", "m");
%!   run_as ("W1", "bnEnterMonitor", "n");
%!   kernel_standin ("enqueue", "H", "readyQ");
%!   kernel_standin ("enqueue", "R", "readyQ");
%!   kernel_standin ("settask", "W1", "prioRaised", 1);
%!   kernel_standin ("settask", "W1", "raisedPrio", 0.5);
%!   assert (kernel_standin ("state").readyQ, {"H", "R"});
%!   ## leaving m drops the raise that W1 gave through n
%!   assert (evalc ("run_as ('H', 'bnExitMonitor', 'm')"), "");
%!   assert ([task("H").prioRaised task("H").raisedPrio], [false 0]);
%!   assert (mon ("m").heldBy, "W2");
%!   assert (mon ("m").waitingQ, cell (1, 0));
%!   assert ({task("W2").owner task("W2").state}, {"readyQ", 1});
%!   assert (kernel_standin ("state").readyQ, {"W2", "R", "H"});
%!   assert (mon ("n").heldBy, "H");
%!   assert (evalc ("run_as ('H', 'bnExitMonitor', 'n')"), "");
%!   m = mon ("n");
%!   assert ({m.heldBy m.waitingQ}, {"W1", cell(1, 0)});
%!   ## the new holder's own raise is left alone
%!   assert ([task("W1").prioRaised task("W1").raisedPrio task("W1").state], [true 0.5 1]);
%!   ## nobody waiting: free; the raise fields are cleared even if never raised
%!   kernel_standin ("settask", "W2", "raisedPrio", 7);
%!   assert (evalc ("run_as ('W2', 'bnExitMonitor', 'm')"), "");
%!   assert (mon ("m").heldBy, "");
%!   assert ([task("W2").prioRaised task("W2").raisedPrio], [false 0]);
%!   s = kernel_standin ("state");
%!   assert (rows (s.hookCalls), 2);
%!   assert (s.error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## with two waiters the second still waits after the hand-over
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"H", "A", "B"}, [1 2 3]);
%!   bnCreateMonitor ("m", 0);
%!   run_as ("H", "bnEnterMonitor", "m");
%!   run_as ("A", "bnEnterMonitor", "m");
%!   run_as ("B", "bnEnterMonitor", "m");
%!   run_as ("H", "bnExitMonitor", "m");
%!   m = mon ("m");
%!   assert ({m.heldBy m.waitingQ}, {"A", {"B"}});
%!   assert ([task("A").state task("B").state], [1 3]);
%!   run_as ("A", "bnExitMonitor", "m");
%!   assert ({mon("m").heldBy task("B").state task("B").owner}, {"B", 1, "readyQ"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## only the holder may exit; the holder entering again waits behind its
%! ## own hold for good
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"H", "X"}, [1 2]);
%!   bnCreateMonitor ("m", 0);
%!   long = repmat ("q", 1, 130);
%!   bnCreateMonitor (long, 0);
%!   run_as ("X", "bnEnterMonitor", long);
%!   assert (evalc ("run_as ('X', 'bnExitMonitor', 'm')"), ...
%!           report ("bnExitMonitor: Task 'X' not holding monitor 'm'!"));
%!   run_as ("H", "bnEnterMonitor", "m");
%!   kernel_standin ("settask", "X", "prioRaised", 1);
%!   kernel_standin ("settask", "X", "raisedPrio", 0.5);
%!   before = kernel_standin ("state");
%!   assert (evalc ("run_as ('X', 'bnExitMonitor', 'm')"), ...
%!           report ("bnExitMonitor: Task 'X' not holding monitor 'm'!"));
%!   assert (evalc ("run_as ('H', 'bnExitMonitor', long)"), ...
%!           report (["bnExitMonitor: Task 'H' not holding monitor '" long(1:99) "'!"]));
%!   s = kernel_standin ("state");
%!   s.error = before.error;
%!   assert (s, before);
%!   run_as ("H", "bnEnterMonitor", "m");
%!   m = mon ("m");
%!   assert ({m.heldBy m.waitingQ}, {"H", {"H"}});
%!   assert ({task("H").state task("H").prioRaised}, {3, false});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a monitor is held and waited for by user tasks only: handlers and calls
%! ## while no task runs are refused and change nothing
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"A"}, 1);
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   bnCreateMonitor ("free", 0);
%!   bnCreateMonitor ("held", 0);
%!   run_as ("A", "bnEnterMonitor", "held");
%!   before = kernel_standin ("state");
%!   for who = {"h", "Can not be called by interrupt handler!"; "", "No running task!"}'
%!     kernel_standin ("set", "running", who{1});
%!     for c = {"bnEnterMonitor", "free"; "bnEnterMonitor", "held"; "bnExitMonitor", "held"}'
%!       assert (evalc ("feval (c{:})"), report ([c{1} ": " who{2}]));
%!     endfor
%!   endfor
%!   s = kernel_standin ("state");
%!   assert (s.error, true);
%!   assert ({s.monitors s.handlers s.tasks s.hookCalls}, ...
%!           {before.monitors before.handlers before.tasks before.hookCalls});
%!   ## the lookup comes first
%!   assert (evalc ("bnExitMonitor ('none')"), report ("bnExitMonitor: Non-existent monitor 'none'!"));
%!   assert (evalc ("bnEnterMonitor ('none')"), report ("bnEnterMonitor: Non-existent monitor 'none'!"));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the waiting queue takes the kernel's ordering as it is at creation:
%! ## without one, first in first out
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"H", "A", "B", "C", "D", "E", "F"}, [1 3 2 1 3 2 1]);
%!   kernel_standin ("set", "waitingCmp", 0);
%!   bnCreateMonitor ("fifo", 0);
%!   kernel_standin ("set", "waitingCmp", 1);
%!   bnCreateMonitor ("sorted", 0);
%!   kernel_standin ("set", "waitingCmp", 0);
%!   run_as ("H", "bnEnterMonitor", "fifo");
%!   run_as ("H", "bnEnterMonitor", "sorted");
%!   for who = {"A", "fifo"; "B", "fifo"; "C", "fifo"; "D", "sorted"; "E", "sorted"; "F", "sorted"}'
%!     run_as (who{1}, "bnEnterMonitor", who{2});
%!   endfor
%!   assert ({mon("fifo").waitingQ mon("sorted").waitingQ}, {{"A", "B", "C"}, {"F", "E", "D"}});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a raised holder is compared by its raised priority, not its own; an
%! ## unraised one by its priority, whatever raisedPrio holds; the caller by
%! ## the kernel's priority, its own raise included
%! ## holder prio, prioRaised, raisedPrio, caller prio, caller raise (0 none),
%! ## holder's prioRaised and raisedPrio afterwards, readyQ afterwards
%! steps = {5, 1, 1,   2, 0,   true,  1,   {"R", "H"}
%!          1, 1, 4,   2, 0,   true,  2,   {"H", "R"}
%!          5, 0, 0.1, 2, 0,   true,  2,   {"H", "R"}
%!          1, 0, 9,   2, 0,   false, 9,   {"H", "R"}
%!          5, 1, 2,   2, 0,   true,  2,   {"R", "H"}
%!          4, 1, 3,   6, 0.5, true,  0.5, {"H", "R"}
%!          2, 0, 0,   1, 7,   false, 0,   {"H", "R"}};
%! for i = 1:rows (steps)
%!   [hp, hr, hv, cp, craise, raised, prio, readyq] = steps{i, :};
%!   kernel_standin ("create");
%!   unwind_protect
%!     tasks ({"H", "R", "C"}, [hp 3 cp]);
%!     bnCreateMonitor ("m", 0);
%!     run_as ("H", "bnEnterMonitor", "m");
%!     kernel_standin ("enqueue", "R", "readyQ");
%!     kernel_standin ("enqueue", "H", "readyQ");
%!     kernel_standin ("settask", "H", "prioRaised", hr);
%!     kernel_standin ("settask", "H", "raisedPrio", hv);
%!     if (craise)
%!       kernel_standin ("settask", "C", "prioRaised", 1);
%!       kernel_standin ("settask", "C", "raisedPrio", craise);
%!     endif
%!     assert (evalc ("run_as ('C', 'bnEnterMonitor', 'm')"), "");
%!     h = task ("H");
%!     assert (isequal ({h.prioRaised h.raisedPrio}, {raised prio}), "step %d", i);
%!     assert (isequal (kernel_standin ("state").readyQ, readyq), "step %d", i);
%!     assert (isequal (mon ("m").waitingQ, {"C"}), "step %d", i);
%!     c = task ("C");
%!     assert (isequal ({c.prioRaised c.state}, {craise != 0, 3}), "step %d", i);
%!   unwind_protect_cleanup
%!     kernel_standin ("destroy");
%!   end_unwind_protect
%! endfor
%! assert_no_live_records ();
