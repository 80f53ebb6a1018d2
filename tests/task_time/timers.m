## bnCreateTimer, bnCreatePeriodicTimer and bnRemoveTimer.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!function h = handler (name)
%!  s = kernel_standin ("state");
%!  h = s.handlers(strcmp ({s.handlers.name}, name));
%!endfunction

%!test
%! ## both commands bind the handler, register the timer under its own name
%! ## and arm it in the time queue at its first expiry
%! kernel_standin ("create");
%! unwind_protect
%!   for n = {"h1", "h2", "h3", "h4"}
%!     bnCreateInterruptHandler (n{1}, 1, "sin");
%!   endfor
%!   bnCreateTask ("t", 1, 1, "sin");
%!   kernel_standin ("set", "time", 1);
%!   kernel_standin ("enqueue", "h2", "readyQ");
%!   kernel_standin ("settask", "t", "release", 2.5);
%!   kernel_standin ("enqueue", "t", "timeQ");
%!   assert (evalc ("bnCreatePeriodicTimer ('p', 2, 0.5, 'h1')"), "");
%!   assert (evalc ("bnCreateTimer ('o', 3, 'h2')"), "");
%!   assert (evalc ("bnCreatePeriodicTimer ('z', 1, 0, 'h3')"), "");
%!   assert (evalc ("bnCreatePeriodicTimer ('n', 2, -2, 'h4')"), "");
%!   s = st ();
%!   tm = [s.handlers.timer];
%!   assert ({tm.name}, {"p", "o", "z", "n"});
%!   assert ([tm.time], [2 3 1 2]);
%!   assert ([tm.period], [0.5 -1 0 -2]);
%!   assert ([tm.isPeriodic], [true false false false]);
%!   assert ([s.handlers.binding], [2 2 2 2]);
%!   assert ({s.timers.name}, {"p", "o", "z", "n"});
%!   assert ({s.timers.handler}, {"h1", "h2", "h3", "h4"});
%!   ## ordered by wake-up time, ahead of equals; h2 left the ready queue
%!   assert (s.timeQ, {"h3", "h4", "h1", "t", "h2"});
%!   assert (s.readyQ, cell (1, 0));
%!   assert (s.error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the worker's checks, in their order; nothing is created by a refusal
%! kernel_standin ("create");
%! unwind_protect
%!   long = repmat ("T", 1, 120);
%!   bnCreateTask ("task1", 1, 1, "sin");
%!   for n = {"free", "tmr", "ovr", "net", "trg", "h2"}
%!     bnCreateInterruptHandler (n{1}, 1, "sin");
%!   endfor
%!   bnCreateTimer (long, 5, "tmr");
%!   kernel_standin ("bindhandler", "ovr", "overrun", "task1");
%!   kernel_standin ("bindhandler", "net", "network", 1, 2);
%!   kernel_standin ("bindhandler", "trg", "trigger", 0.5);
%!   kernel_standin ("set", "time", 4);
%!   P = "bnCreate(Periodic)Timer:";
%!   cases = {
%!     "",            4,            "free",    [P " Name should be a non-empty string!"]
%!     "",            0,            "nosuch",  [P " Name should be a non-empty string!"]
%!     "a",           4 - 2e-15,    "free",    [P " Can't create timer backwards in time!"]
%!     "a",           -Inf,         "free",    [P " Can't create timer backwards in time!"]
%!     [long "x"],    4,            "free",    [P " Name of timer not unique! Timer not created!"]
%!     long,          1,            "nosuch",  [P " Can't create timer backwards in time!"]
%!     "a",           4,            "nosuch",  [P " Non-existent interrupt handler 'nosuch'!"]
%!     "a",           4,            "",        [P " Non-existent interrupt handler ''!"]
%!     "a",           4,            "tmr",     [P " handler 'tmr' already associated with timer '" long(1:99) "'!"]
%!     "a",           4,            "ovr",     [P " handler 'ovr' already used as overrun handler for task 'task1'!"]
%!     "a",           4,            "net",     [P " handler 'net' already used as network handler!"]
%!     "a",           4,            "trg",     [P " handler 'trg' already associated with external interrupt!"]
%!   };
%!   for cmd = {"timer", "periodic"}
%!     for i = 1:rows (cases)
%!       [tname, t0, hname, msg] = cases{i, :};
%!       kernel_standin ("set", "error", false);
%!       if (strcmp (cmd{1}, "timer"))
%!         out = evalc ("bnCreateTimer (tname, t0, hname)");
%!       else
%!         out = evalc ("bnCreatePeriodicTimer (tname, t0, 1, hname)");
%!       endif
%!       assert (out, report (msg));
%!       assert (st ().error, true);
%!     endfor
%!   endfor
%!   s = st ();
%!   assert ({s.timers.name}, {long(1:99)});
%!   assert (s.timeQ, {"tmr"});
%!   assert ([s.handlers.binding], [0 2 1 3 4 0]);
%!   ## a start at most 1e-15 before the kernel's time is taken
%!   kernel_standin ("set", "error", false);
%!   assert (evalc ("bnCreateTimer ('a', 4 - 5e-16, 'free')"), "");
%!   assert (evalc ("bnCreatePeriodicTimer ('b', 4, 1, 'h2')"), "");
%!   s = st ();
%!   assert ({s.timers.name}, {long(1:99), "a", "b"});
%!   assert (s.error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## an uninitialised kernel refuses after the name test
%! kernel_standin ("create", "uninitialised");
%! unwind_protect
%!   assert (evalc ("bnCreateTimer ('', 1, 'h')"), ...
%!           report ("bnCreate(Periodic)Timer: Name should be a non-empty string!"));
%!   assert (evalc ("bnCreatePeriodicTimer ('t', -1, 1, 'h')"), ...
%!           report ("bnCreate(Periodic)Timer: Kernel must be initialized before creation of timers!\n"));
%!   assert (evalc ("bnCreateTimer ('t', 1, 'h')"), ...
%!           report ("bnCreate(Periodic)Timer: Kernel must be initialized before creation of timers!\n"));
%!   assert (numel (st ().timers), 0);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the argument tests of the three commands
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   tu = "bnCreateTimer: Wrong number of input arguments!\nUsage: bnCreateTimer(timername, time, handlername)";
%!   pu = ["bnCreatePeriodicTimer: Wrong number of input arguments!\n" ...
%!         "Usage: bnCreatePeriodicTimer(timername, start, period, handlername)"];
%!   ru = "bnRemoveTimer: Wrong number of input arguments!\nUsage: bnRemoveTimer(timername)";
%!   cases = {
%!     "bnCreateTimer",         {"t", 1},                 tu
%!     "bnCreateTimer",         {"t", 1, 1, "h"},         tu
%!     "bnCreateTimer",         {1, 1, "h"},              "bnCreateTimer: timername must be a string"
%!     "bnCreateTimer",         {"t", [1 2], "h"},        "bnCreateTimer: time must be a double scalar"
%!     "bnCreateTimer",         {"t", 1i, "h"},           "bnCreateTimer: time must be a double scalar"
%!     "bnCreateTimer",         {"t", "1", 1},            "bnCreateTimer: time must be a double scalar"
%!     "bnCreateTimer",         {"t", 1, 1},              "bnCreateTimer: handlername must be a string"
%!     "bnCreateTimer",         {"t", 1, {"h"}},          "bnCreateTimer: handlername must be a string"
%!     "bnCreatePeriodicTimer", {"t", 1, "h"},            pu
%!     "bnCreatePeriodicTimer", {{}, 1, 1, "h"},          "bnCreatePeriodicTimer: timername must be a string"
%!     "bnCreatePeriodicTimer", {"t", int8(1), 1, "h"},   "bnCreatePeriodicTimer: time must be a double scalar"
%!     "bnCreatePeriodicTimer", {"t", 1, [], "h"},        "bnCreatePeriodicTimer: period must be a double scalar"
%!     "bnCreatePeriodicTimer", {"t", 1, 1+1i, 2},        "bnCreatePeriodicTimer: period must be a double scalar"
%!     "bnCreatePeriodicTimer", {"t", 1, 1, 2},           "bnCreatePeriodicTimer: handlername must be a string"
%!     "bnRemoveTimer",         {},                       ru
%!     "bnRemoveTimer",         {"t", "u"},               ru
%!     "bnRemoveTimer",         {1},                      "bnRemoveTimer: timername must be a string"
%!   };
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "error", false);
%!     assert (evalc ("feval (cases{i, 1}, cases{i, 2}{:})"), report (cases{i, 3}));
%!     assert (st ().error, true);
%!   endfor
%!   s = st ();
%!   assert ([numel(s.timers) s.handlers.binding], [0 0]);
%!   ## two-row names pass the string test and are read column by column
%!   assert (evalc ("bnCreateTimer (['ab'; 'cd'], 1, 'h')"), "");
%!   assert (st ().timers.name, "acbd");
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## removing: the handler leaves whatever list holds it and is free again;
%! ## the name is free for a new timer
%! kernel_standin ("create");
%! unwind_protect
%!   for n = {"h1", "h2", "h3"}
%!     bnCreateInterruptHandler (n{1}, 1, "sin");
%!   endfor
%!   bnCreateTimer ("a", 1, "h1");
%!   bnCreatePeriodicTimer ("b", 2, 1, "h2");
%!   bnCreateTimer ("c", 3, "h3");
%!   kernel_standin ("enqueue", "h2", "readyQ");   # as if it had fired
%!   kernel_standin ("enqueue", "h3", "");          # neither armed nor ready
%!   assert (evalc ("bnRemoveTimer ('b')"), "");
%!   assert (evalc ("bnRemoveTimer ('c')"), "");
%!   s = st ();
%!   assert ({s.timers.name}, {"a"});
%!   assert ([s.handlers.binding], [2 0 0]);
%!   assert (isempty (handler ("h2").timer) && isempty (handler ("h3").timer));
%!   assert ({s.handlers.owner}, {"timeQ", "", ""});
%!   assert ([s.readyQ s.timeQ], {"h1"});
%!   assert ({s.handlers.name}, {"h1", "h2", "h3"});
%!   ## the same name again, on another handler; the freed handler takes a
%!   ## trigger
%!   assert (evalc ("bnCreateTimer ('b', 5, 'h3')"), "");
%!   assert (evalc ("bnCreateExternalTrigger ('h2', 0.1)"), "");
%!   s = st ();
%!   assert ({s.timers.name}, {"a", "b"});
%!   assert ({s.timers.handler}, {"h1", "h3"});
%!   assert ([s.handlers.binding], [2 4 2]);
%!   assert (s.timeQ, {"h1", "h3"});
%!   ## the first and the last timer go; the registry keeps the rest in order
%!   assert (evalc ("bnCreateTimer ('d', 6, 'h2')"), ...
%!           report ("bnCreate(Periodic)Timer: handler 'h2' already associated with external interrupt!"));
%!   kernel_standin ("set", "error", false);
%!   bnRemoveTimer ("a");
%!   assert ({st().timers.name}, {"b"});
%!   bnRemoveTimer ("b");
%!   s = st ();
%!   assert ([numel(s.timers) s.handlers.binding], [0 0 4 0]);
%!   assert (s.timeQ, cell (1, 0));
%!   assert (s.error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## removing a timer that is not there
%! kernel_standin ("create", "uninitialised");
%! unwind_protect
%!   long = repmat ("r", 1, 120);
%!   cases = {"", "bnRemoveTimer: Non-existent timer!"
%!            "x", "bnRemoveTimer: Non-existent timer 'x'!"
%!            "%s", "bnRemoveTimer: Non-existent timer '%s'!"
%!            long, ["bnRemoveTimer: Non-existent timer '" long(1:99) "'!"]};
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "error", false);
%!     assert (evalc ("bnRemoveTimer (cases{i, 1})"), report (cases{i, 2}));
%!     assert (st ().error, true);
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! kernel_standin ("create");
%! unwind_protect
%!   ## a timer name cut to 99 characters is removed by any name that agrees
%!   ## in those
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   bnCreateTimer (long, 1, "h");
%!   assert (evalc ("bnRemoveTimer ([long(1:99) 'other'])"), "");
%!   assert (numel (st ().timers), 0);
%!   ## twice: the second finds nothing
%!   bnCreateTimer ("t", 1, "h");
%!   bnRemoveTimer ("t");
%!   assert (evalc ("bnRemoveTimer ('t')"), report ("bnRemoveTimer: Non-existent timer 't'!"));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
