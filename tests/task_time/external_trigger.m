## bnCreateExternalTrigger.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!test
%! ## binding, registration in creation order under the empty text, the
%! ## count; negative latencies below -1e-15 become 0 after a notice
%! kernel_standin ("create");
%! unwind_protect
%!   for n = {"h1", "h2", "h3", "h4"}
%!     bnCreateInterruptHandler (n{1}, 1, "sin");
%!   endfor
%!   kernel_standin ("enqueue", "h3", "readyQ");
%!   neg = "bnCreateExternalTrigger: negative latency, changed to zero\n";
%!   cases = {"h2", 0.5, "", 0.5; "h1", -0.5, neg, 0; "h3", -1e-16, "", -1e-16;
%!            "h4", -Inf, neg, 0};
%!   for i = 1:rows (cases)
%!     [h, lat, out] = cases{i, 1:3};
%!     assert (evalc ("bnCreateExternalTrigger (h, lat)"), out);
%!   endfor
%!   s = st ();
%!   assert (s.nbrOfTriggers, 4);
%!   assert ({s.triggers.handler}, {"h2", "h1", "h3", "h4"});
%!   assert ({s.triggers.name}, {"", "", "", ""});
%!   assert ([s.handlers.binding], [4 4 4 4]);
%!   tr = [s.handlers.trigger];
%!   assert ([tr.latency], [0 0.5 -1e-16 0]);
%!   ## no handler is moved
%!   assert (s.readyQ, {"h3"});
%!   assert (s.timeQ, cell (1, 0));
%!   assert (s.error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the worker's checks, in their order: the handler is looked up before
%! ## the kernel is asked whether it is initialised
%! P = "bnCreateExternalTrigger:";
%! kernel_standin ("create", "uninitialised");
%! unwind_protect
%!   long = repmat ("n", 1, 120);
%!   assert (evalc ("bnCreateExternalTrigger ('nosuch', 1)"), ...
%!           report ([P " Non-existent interrupt handler 'nosuch'!"]));
%!   assert (evalc ("bnCreateExternalTrigger (long, 1)"), ...
%!           report ([P " Non-existent interrupt handler '" long(1:99) "'!"]));
%!   ## a 1-by-0 name passes the argument test and names no handler
%!   assert (evalc ("bnCreateExternalTrigger (char (zeros (1, 0)), 1)"), ...
%!           report ([P " Non-existent interrupt handler ''!"]));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("task1", 1, 1, "sin");
%!   for n = {"tmr", "ovr", "net", "trg", "free"}
%!     bnCreateInterruptHandler (n{1}, 1, "sin");
%!   endfor
%!   bnCreateTimer ("timer1", 1, "tmr");
%!   kernel_standin ("bindhandler", "ovr", "overrun", "task1");
%!   kernel_standin ("bindhandler", "net", "network", 1, 2);
%!   bnCreateExternalTrigger ("trg", 0.25);
%!   cases = {
%!     "tmr", [P " handler 'tmr' already associated with timer 'timer1'!"]
%!     "ovr", [P " handler 'ovr' already used as overrun handler for task 'task1'!"]
%!     "net", [P " handler 'net' already used as network handler!"]
%!     "trg", [P " handler 'trg' already associated with external interrupt!"]
%!   };
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "error", false);
%!     ## the notice comes before the worker's refusal
%!     assert (evalc ("bnCreateExternalTrigger (cases{i, 1}, -1)"), ...
%!             ["bnCreateExternalTrigger: negative latency, changed to zero\n" report(cases{i, 2})]);
%!     assert (st ().error, true);
%!   endfor
%!   s = st ();
%!   assert ([s.handlers.binding], [2 1 3 4 0]);
%!   assert (s.handlers(1).timer.name, "timer1");
%!   assert ([s.nbrOfTriggers numel(s.triggers)], [1 1]);
%!   assert (s.handlers(4).trigger.latency, 0.25);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! ## an existing handler of a kernel that is not initialised
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   kernel_standin ("set", "initialised", false);
%!   assert (evalc ("bnCreateExternalTrigger ('h', -2)"), ...
%!           ["bnCreateExternalTrigger: negative latency, changed to zero\n" ...
%!            report([P " Kernel must be initialized before creation of triggers!"])]);
%!   assert (evalc ("bnCreateExternalTrigger ('g', 1)"), ...
%!           report ([P " Non-existent interrupt handler 'g'!"]));
%!   s = st ();
%!   assert ([s.nbrOfTriggers numel(s.triggers) s.handlers.binding], [0 0 0]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the argument tests
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   wn = ["bnCreateExternalTrigger: Wrong number of input arguments!\n" ...
%!         "Usage: bnCreateExternalTrigger(handlername, latency)"];
%!   ns = "bnCreateExternalTrigger: handlername must be a non-empty string";
%!   ls = "bnCreateExternalTrigger: latency must be a double scalar";
%!   cases = {
%!     {"h"},               wn
%!     {"h", 1, 2},         wn
%!     {"", 1},             ns
%!     {["h"; "h"], 1},     ns
%!     {1, 1},              ns
%!     {"h", [1 2]},        ls
%!     {"h", 1i},           ls
%!     {"h", "1"},          ls
%!     {"h", []},           ls
%!     {"h", single(1)},    ls
%!     {"", -1},            ns
%!   };
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "error", false);
%!     assert (evalc ("bnCreateExternalTrigger (cases{i, 1}{:})"), report (cases{i, 2}));
%!     assert (st ().error, true);
%!   endfor
%!   s = st ();
%!   assert ([s.nbrOfTriggers numel(s.triggers) s.handlers.binding], [0 0 0]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
