## bnCreateEvent, bnWait, bnNotify and bnNotifyAll: free events, events
## bound to a monitor, and the condition-variable cycle through the monitor.

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!function e = ev (name)
%!  e = kernel_object ("events", name);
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
%!  kernel_standin ("set", "running", name);
%!  feval (varargin{:});
%!endfunction

%!test
%! ## no kernel: the notice alone, whatever the arguments
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! for c = {{"bnCreateEvent", "e"}, {"bnCreateEvent"}, {"bnWait", "e"}, {"bnWait", 1, 2}, ...
%!          {"bnNotify", "e"}, {"bnNotify"}, {"bnNotifyAll", "e"}, {"bnNotifyAll", 1, 2}}
%!   assert (evalc ("feval (c{1}{:})"), notice);
%! endfor

%!test
%! ## the argument checks in their order, and the worker's first check; each
%! ## is an error report and changes nothing
%! cu = ["bnCreateEvent: Wrong number of input arguments!\n" ...
%!       "Usage: bnCreateEvent(eventname) or bnCreateEvent(eventname, monitorname)"];
%! ce = "bnCreateEvent: eventname must be a string";
%! cm = "bnCreateEvent: monitorname must be a string";
%! nm = "bnCreateEvent: Non-existent monitor '%s'!";
%! cases = {
%!   "bnCreateEvent", {},                     cu
%!   "bnCreateEvent", {"e", "m", "x"},        cu
%!   "bnCreateEvent", {1},                    ce
%!   "bnCreateEvent", {1, 2},                 ce
%!   "bnCreateEvent", {"x", 2},               cm
%!   "bnCreateEvent", {"x", {"m"}},           cm
%!   "bnCreateEvent", {"", "m"},              "bnCreateEvent: Name should be a non-empty string!"
%!   "bnCreateEvent", {""},                   "bnCreateEvent: Name should be a non-empty string!"
%!   "bnCreateEvent", {"e"},                  "bnCreateEvent: Name of event not unique!"
%!   "bnCreateEvent", {"e", "n"},             "bnCreateEvent: Name of event not unique!"
%!   "bnCreateEvent", {"x", "nomonitor"},     sprintf(nm, "nomonitor")
%!   "bnCreateEvent", {"", "nomonitor"},      sprintf(nm, "nomonitor")
%!   "bnCreateEvent", {"e", ""},              sprintf(nm, "")
%!   "bnWait",        {},                     "bnWait: Wrong number of input arguments!\nUsage: bnWait(eventname)"
%!   "bnWait",        {"e", "e"},             "bnWait: Wrong number of input arguments!\nUsage: bnWait(eventname)"
%!   "bnWait",        {1},                    "bnWait: eventname must be a string"
%!   "bnWait",        {""},                   "bnWait: Non-existent event ''!"
%!   "bnWait",        {["ee"; "ee"]},         "bnWait: Non-existent event 'eeee'!"
%!   "bnNotify",      {},                     "bnNotify: Wrong number of input arguments!\nUsage: bnNotify(eventname)"
%!   "bnNotify",      {{}},                   "bnNotify: eventname must be a string"
%!   "bnNotify",      {""},                   "bnNotify: Non-existent event ''!"
%!   "bnNotify",      {"E"},                  "bnNotify: Non-existent event 'E'!"
%!   "bnNotifyAll",   {"e", 1},               "bnNotifyAll: Wrong number of input arguments!\nUsage: bnNotifyAll(eventname)"
%!   "bnNotifyAll",   {true},                 "bnNotifyAll: eventname must be a string"
%!   "bnNotifyAll",   {""},                   "bnNotifyAll: Non-existent event ''!"
%!   "bnNotifyAll",   {"m"},                  "bnNotifyAll: Non-existent event 'm'!"
%! };
%! for i = 1:rows (cases)
%!   [cmd, args, msg] = cases{i, :};
%!   kernel_standin ("create");
%!   unwind_protect
%!     tasks ({"A", "B"}, [1 2]);
%!     bnCreateMonitor ("m", 0);
%!     bnCreateMonitor ("n", 0);
%!     bnCreateEvent ("e", "m");
%!     run_as ("A", "bnEnterMonitor", "m");
%!     run_as ("A", "bnWait", "e");
%!     kernel_standin ("set", "running", "B");
%!     before = kernel_standin ("state");
%!     assert (evalc ("feval (cmd, args{:})"), report (msg));
%!     s = kernel_standin ("state");
%!     assert ([before.error s.error], [false true]);
%!     s.error = false;
%!     assert (s, before);
%!   unwind_protect_cleanup
%!     kernel_standin ("destroy");
%!   end_unwind_protect
%! endfor
%! assert_no_live_records ();

%!test
%! ## creation: free and bound events, several on one monitor, a binding
%! ## that a refused creation leaves alone; names unique among events only
%! kernel_standin ("create");
%! unwind_protect
%!   long = repmat ("L", 1, 120);
%!   bnCreateMonitor ("m", 0);
%!   bnCreateMonitor (long, 0);
%!   bnCreateSemaphore ("f", 1);
%!   cases = {"f", {}, true, ""; "b1", {"m"}, false, "m"; "b2", {"m"}, false, "m"; ...
%!            long, {long}, false, long(1:99); ["x" long], {[long "y"]}, false, long(1:99)};
%!   for i = 1:rows (cases)
%!     [name, more, free, monitor] = cases{i, :};
%!     assert (evalc ("bnCreateEvent (name, more{:})"), "");
%!     e = ev (name(1:min (end, 99)));
%!     assert (isequal ({e.isFree e.monitor e.waitingQ}, {free monitor cell(1, 0)}), "case %d", i);
%!   endfor
%!   assert (evalc ("bnCreateEvent ('f', 'm')"), report ("bnCreateEvent: Name of event not unique!"));
%!   assert ({ev("f").isFree ev("f").monitor}, {true, ""});
%!   assert (evalc ("bnCreateEvent ([long 'z'])"), report ("bnCreateEvent: Name of event not unique!"));
%!   assert (numel (kernel_standin ("state").events), rows (cases));
%!   ## the monitor lookup comes before the kernel check; the kernel check
%!   ## before the lookup of the event's name
%!   kernel_standin ("set", "initialised", 0);
%!   assert (evalc ("bnCreateEvent ('f', 'nomonitor')"), ...
%!           report ("bnCreateEvent: Non-existent monitor 'nomonitor'!"));
%!   for args = {{"f"}, {"f", "m"}, {"new", "m"}}
%!     assert (evalc ("bnCreateEvent (args{1}{:})"), ...
%!             report ("bnCreateEvent: Kernel must be initialized before creation of events!"));
%!   endfor
%!   assert (numel (kernel_standin ("state").events), rows (cases));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a free event: waiters in priority order with the suspend hook; a notify
%! ## makes the first ready, a notify-all the rest; a notify with nobody
%! ## waiting is lost
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"A", "B", "C"}, [2 1 3]);
%!   bnCreateEvent ("e");
%!   assert (evalc ("bnNotify ('e')"), "");
%!   assert (evalc ("bnNotifyAll ('e')"), "");
%!   for who = {"A", "B", "C"}
%!     assert (evalc ("run_as (who{1}, 'bnWait', 'e')"), "");
%!     assert ({task(who{1}).owner task(who{1}).state}, {"WaitingQ", 3});
%!   endfor
%!   s = kernel_standin ("state");
%!   assert (s.events.waitingQ, {"B", "A", "C"});
%!   assert (s.hookCalls, {"suspendHook", "A"; "suspendHook", "B"; "suspendHook", "C"});
%!   kernel_standin ("set", "running", "");
%!   assert (evalc ("bnNotify ('e')"), "");
%!   s = kernel_standin ("state");
%!   assert ({s.events.waitingQ s.readyQ}, {{"A", "C"}, {"B"}});
%!   assert ([task("B").state task("A").state], [1 3]);
%!   assert (evalc ("bnNotifyAll ('e')"), "");
%!   s = kernel_standin ("state");
%!   assert ({s.events.waitingQ s.readyQ}, {cell(1, 0), {"B", "A", "C"}});
%!   assert ([s.tasks.state], [1 1 1]);
%!   assert ([rows(s.hookCalls) s.error], [3 0]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a bound event: notify-all moves the waiters into the monitor's queue,
%! ## still waiting, with no raise of the holder; exits then hand the monitor
%! ## on one by one
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"H", "A", "B"}, [5 2 1]);
%!   bnCreateMonitor ("m", 0);
%!   bnCreateEvent ("e", "m");
%!   run_as ("A", "bnEnterMonitor", "m");
%!   run_as ("A", "bnWait", "e");
%!   run_as ("B", "bnEnterMonitor", "m");
%!   run_as ("B", "bnWait", "e");
%!   assert ({mon("m").heldBy ev("e").waitingQ}, {"", {"B", "A"}});
%!   run_as ("H", "bnEnterMonitor", "m");
%!   kernel_standin ("set", "running", "");
%!   hooks = rows (kernel_standin ("state").hookCalls);
%!   assert (evalc ("bnNotifyAll ('e')"), "");
%!   s = kernel_standin ("state");
%!   assert ({s.events.waitingQ s.monitors.waitingQ s.monitors.heldBy}, {cell(1, 0), {"B", "A"}, "H"});
%!   assert ({task("A").owner task("A").state task("B").state}, {"WaitingQ", 3, 3});
%!   assert ([task("H").prioRaised task("H").raisedPrio], [false 0]);
%!   assert ([numel(s.readyQ) rows(s.hookCalls)], [0 hooks]);
%!   run_as ("H", "bnExitMonitor", "m");
%!   assert ({mon("m").heldBy task("B").state task("A").state}, {"B", 1, 3});
%!   run_as ("B", "bnExitMonitor", "m");
%!   assert ({mon("m").heldBy task("A").state kernel_standin("state").readyQ}, {"A", 1, {"B", "A"}});
%!   assert (kernel_standin ("state").error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## waiting on a bound event releases the monitor as an exit does: the raise
%! ## is dropped and the monitor goes to the first waiter; a notify then
%! ## queues the task for the monitor again
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"T", "C", "D"}, [4 1 2]);
%!   bnCreateMonitor ("m", 0);
%!   bnCreateEvent ("e", "m");
%!   run_as ("T", "bnEnterMonitor", "m");
%!   run_as ("C", "bnEnterMonitor", "m");
%!   assert ([task("T").prioRaised task("T").raisedPrio], [true 1]);
%!   assert (evalc ("run_as ('T', 'bnWait', 'e')"), "");
%!   assert ({ev("e").waitingQ mon("m").heldBy mon("m").waitingQ}, {{"T"}, "C", cell(1, 0)});
%!   t = task ("T");
%!   assert ({t.owner t.state t.prioRaised t.raisedPrio}, {"WaitingQ", 3, false, 0});
%!   assert ({task("C").owner task("C").state}, {"readyQ", 1});
%!   run_as ("D", "bnEnterMonitor", "m");
%!   run_as ("C", "bnNotify", "e");
%!   assert (mon ("m").waitingQ, {"D", "T"});
%!   run_as ("C", "bnWait", "e");
%!   assert ({mon("m").heldBy ev("e").waitingQ}, {"D", {"C"}});
%!   assert (kernel_standin ("state").error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## waiting on a bound event without holding its monitor: the task waits
%! ## and the exit's report follows; the holder keeps the monitor
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"H", "X"}, [1 2]);
%!   long = repmat ("k", 1, 110);
%!   bnCreateMonitor (long, 0);
%!   bnCreateEvent ("e", long);
%!   run_as ("H", "bnEnterMonitor", long);
%!   assert (evalc ("run_as ('X', 'bnWait', 'e')"), ...
%!           report (["bnExitMonitor: Task 'X' not holding monitor '" long(1:99) "'!"]));
%!   s = kernel_standin ("state");
%!   assert ({s.events.waitingQ s.monitors.heldBy task("X").state s.error}, {{"X"}, "H", 3, true});
%!   assert (s.hookCalls, {"suspendHook", "X"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a task notified into the queue of a free monitor gets it at the next
%! ## hand-over
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"A", "B"}, [1 2]);
%!   bnCreateMonitor ("m", 0);
%!   bnCreateEvent ("e", "m");
%!   run_as ("A", "bnEnterMonitor", "m");
%!   run_as ("A", "bnWait", "e");
%!   run_as ("B", "bnNotify", "e");
%!   assert ({mon("m").heldBy mon("m").waitingQ task("A").state}, {"", {"A"}, 3});
%!   run_as ("B", "bnEnterMonitor", "m");
%!   assert (mon ("m").heldBy, "B");
%!   run_as ("B", "bnExitMonitor", "m");
%!   assert ({mon("m").heldBy task("A").state task("A").owner}, {"A", 1, "readyQ"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## only a user task can wait: a handler or no running task is refused
%! ## and changes nothing; a handler may notify
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"A"}, 1);
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   bnCreateMonitor ("m", 0);
%!   bnCreateEvent ("free");
%!   bnCreateEvent ("bound", "m");
%!   run_as ("A", "bnWait", "free");
%!   before = kernel_standin ("state");
%!   for who = {"h", "bnWait: Can not be called by interrupt handler!"; "", "bnWait: No running task!"}'
%!     kernel_standin ("set", "running", who{1});
%!     for e = {"free", "bound"}
%!       assert (evalc ("bnWait (e{1})"), report (who{2}));
%!     endfor
%!   endfor
%!   s = kernel_standin ("state");
%!   assert ({s.events s.monitors s.tasks s.handlers s.hookCalls}, ...
%!           {before.events before.monitors before.tasks before.handlers before.hookCalls});
%!   assert (evalc ("bnWait ('none')"), report ("bnWait: Non-existent event 'none'!"));
%!   kernel_standin ("set", "running", "h");
%!   assert (evalc ("bnNotify ('free')"), "");
%!   assert ({task("A").state kernel_standin("state").readyQ}, {1, {"A"}});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the waiting queue takes the kernel's ordering as it is at creation:
%! ## without one, first in first out
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ({"A", "B", "C"}, [3 2 1]);
%!   bnCreateMonitor ("m", 0);
%!   kernel_standin ("set", "waitingCmp", 0);
%!   bnCreateEvent ("fifo");
%!   kernel_standin ("set", "waitingCmp", 1);
%!   bnCreateEvent ("sorted", "m");
%!   kernel_standin ("set", "waitingCmp", 0);
%!   for who = {"A", "B", "C"}
%!     run_as (who{1}, "bnWait", "fifo");
%!   endfor
%!   assert (ev ("fifo").waitingQ, {"A", "B", "C"});
%!   kernel_standin ("set", "running", "");
%!   bnNotifyAll ("fifo");
%!   for who = {"A", "B", "C"}
%!     run_as (who{1}, "bnEnterMonitor", "m");
%!     run_as (who{1}, "bnWait", "sorted");
%!   endfor
%!   assert (ev ("sorted").waitingQ, {"C", "B", "A"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
