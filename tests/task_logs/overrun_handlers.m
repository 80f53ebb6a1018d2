## bnAttachDLHandler and bnAttachWCETHandler: the argument tests, the
## association they record, and the handlers they refuse.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!function h = handler (s, name)
%!  h = s.handlers(strcmp ({s.handlers.name}, name));
%!endfunction

%!function t = task (s, name)
%!  t = s.tasks(strcmp ({s.tasks.name}, name));
%!endfunction

%!function kernel_with (tasks, handlers)
%!  kernel_standin ("create");
%!  for t = tasks
%!    bnCreateTask (t{1}, 1, 1, "sin");
%!  endfor
%!  for h = handlers
%!    bnCreateInterruptHandler (h{1}, 1, "sin");
%!  endfor
%!endfunction

%!test
%! ## no kernel: the notice alone, whatever the arguments
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! for cmd = {"bnAttachDLHandler", "bnAttachWCETHandler"}
%!   assert (evalc ("feval (cmd{1}, 't', 'h')"), notice);
%!   assert (evalc ("feval (cmd{1})"), notice);
%! endfor

%!test
%! ## the argument tests in their order; nothing changes but the flag
%! for cmd = {"bnAttachDLHandler", "bnAttachWCETHandler"}
%!   C = cmd{1};
%!   usage = sprintf ("%s: Wrong number of input arguments!\nUsage: %s(taskname, handlername)", C, C);
%!   tn = [C ": taskname must be a non-empty string"];
%!   hn = [C ": handlername must be a non-empty string"];
%!   cases = {
%!     {},                          usage
%!     {"t"},                       usage
%!     {"t", "h", "x"},             usage
%!     {"", "h"},                   tn
%!     {5, "h"},                    tn
%!     {["tt"; "tt"], "h"},         tn
%!     {"", ""},                    tn
%!     {"t", ""},                   hn
%!     {"t", 5},                    hn
%!     {"t", ["hh"; "hh"]},         hn
%!     {char(zeros(1, 0)), "h"},    [C ": Non-existent task ''"]
%!     {"t", char(zeros(1, 0))},    [C ": Non-existent handler ''"]
%!   };
%!   for i = 1:rows (cases)
%!     kernel_with ({"t"}, {"h"});
%!     unwind_protect
%!       args = cases{i, 1};
%!       assert (evalc ("feval (C, args{:})"), report (cases{i, 2}));
%!       s = st ();
%!       assert (s.error, true);
%!       assert ({s.tasks.dlHandler s.tasks.wcetHandler}, {"", ""});
%!       assert ([s.handlers.binding], 0);
%!     unwind_protect_cleanup
%!       kernel_standin ("destroy");
%!     end_unwind_protect
%!   endfor
%! endfor
%! assert_no_live_records ();

%!test
%! ## each command fills its own slot; the handler gets the task and an
%! ## unnamed timer of its own, registered nowhere
%! kernel_with ({"t"}, {"d", "w"});
%! unwind_protect
%!   assert (evalc ("bnAttachDLHandler ('t', 'd')"), "");
%!   s = st ();
%!   assert ({task(s, "t").dlHandler task(s, "t").wcetHandler}, {"d", ""});
%!   assert (evalc ("bnAttachWCETHandler ('t', 'w')"), "");
%!   s = st ();
%!   t = task (s, "t");
%!   assert ({t.dlHandler t.wcetHandler}, {"d", "w"});
%!   for h = {"d", "w"}
%!     hd = handler (s, h{1});
%!     assert (hd.binding, 1);
%!     assert (hd.task, "t");
%!     assert (hd.timer.name, "");
%!   endfor
%!   assert ([numel(s.timers) numel(s.triggers) numel(s.networks) s.error], [0 0 0 false]);
%!   assert ([s.timeQ s.readyQ], cell (1, 0));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the task is looked for first; handler names are no task names; names
%! ## are read as their first 99 characters
%! long = repmat ("n", 1, 120);
%! kernel_with ({"t", long}, {"h", [long(1:99) "x"]});
%! unwind_protect
%!   for cmd = {"bnAttachDLHandler", "bnAttachWCETHandler"}
%!     C = cmd{1};
%!     cases = {
%!       "nosuch", "nohandler", [C ": Non-existent task 'nosuch'"]
%!       "h",      "h",         [C ": Non-existent task 'h'"]
%!       "t",      "t",         [C ": Non-existent handler 't'"]
%!       "t",      "nohandler", [C ": Non-existent handler 'nohandler'"]
%!     };
%!     for i = 1:rows (cases)
%!       assert (evalc ("feval (C, cases{i, 1}, cases{i, 2})"), report (cases{i, 3}));
%!     endfor
%!   endfor
%!   s = st ();
%!   assert ([s.handlers.binding], [0 0]);
%!   bnAttachWCETHandler ([long "tail"], long);
%!   s = st ();
%!   assert (task (s, long(1:99)).wcetHandler, long(1:99));
%!   assert (handler (s, long(1:99)).task, long(1:99));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## an overrun handler serves one slot of one task: every second attach is
%! ## refused naming the first task, and changes nothing
%! kernel_with ({"t1", "t2"}, {"h"});
%! unwind_protect
%!   bnAttachDLHandler ("t1", "h");
%!   kernel_standin ("set", "error", 0);
%!   msg = "%s handler 'h' already used as overrun handler for task 't1'!";
%!   cases = {
%!     "bnAttachDLHandler",   "t1"
%!     "bnAttachWCETHandler", "t1"
%!     "bnAttachDLHandler",   "t2"
%!     "bnAttachWCETHandler", "t2"
%!   };
%!   for i = 1:rows (cases)
%!     out = evalc ("feval (cases{i, 1}, cases{i, 2}, 'h')");
%!     assert (out, report (sprintf (msg, [cases{i, 1} ":"])));
%!   endfor
%!   s = st ();
%!   assert (s.error, true);
%!   assert ({s.tasks.dlHandler}, {"h", ""});
%!   assert ({s.tasks.wcetHandler}, {"", ""});
%!   assert (handler (s, "h").task, "t1");
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a second free handler replaces the first in the slot; the first stays
%! ## bound to the task and cannot be bound elsewhere
%! kernel_with ({"t", "u"}, {"h1", "h2"});
%! unwind_protect
%!   bnAttachWCETHandler ("t", "h1");
%!   assert (evalc ("bnAttachWCETHandler ('t', 'h2')"), "");
%!   s = st ();
%!   assert (task (s, "t").wcetHandler, "h2");
%!   assert ({handler(s, "h1").task handler(s, "h2").task}, {"t", "t"});
%!   assert ([s.handlers.binding], [1 1]);
%!   assert (s.error, false);
%!   assert (evalc ("bnAttachDLHandler ('u', 'h1')"), ...
%!           report ("bnAttachDLHandler: handler 'h1' already used as overrun handler for task 't'!"));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## handlers bound otherwise are refused with what they are bound to
%! kernel_with ({"t"}, {"tmr", "net", "trg"});
%! unwind_protect
%!   kernel_standin ("bindhandler", "tmr", "timer", "clock");
%!   kernel_standin ("bindhandler", "net", "network", 1, 1);
%!   kernel_standin ("bindhandler", "trg", "trigger", 0.5);
%!   cases = {
%!     "tmr", "handler 'tmr' already associated with timer 'clock'!"
%!     "net", "handler 'net' already used as network handler!"
%!     "trg", "handler 'trg' already associated with external interrupt!"
%!   };
%!   for cmd = {"bnAttachDLHandler", "bnAttachWCETHandler"}
%!     for i = 1:rows (cases)
%!       out = evalc ("feval (cmd{1}, 't', cases{i, 1})");
%!       assert (out, report ([cmd{1} ": " cases{i, 2}]));
%!     endfor
%!   endfor
%!   s = st ();
%!   assert ({s.tasks.dlHandler s.tasks.wcetHandler}, {"", ""});
%!   assert (handler (s, "tmr").timer.name, "clock");
%!   assert (handler (s, "tmr").task, "");
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## from the code of an attached handler bnInvokingTask gives the task's
%! ## name; a replaced handler still serves its task, a free one none
%! long = repmat ("k", 1, 120);
%! kernel_with ({"t", "u", long}, {"d", "w1", "w2", "x", "free"});
%! unwind_protect
%!   bnAttachDLHandler ("t", "d");
%!   bnAttachWCETHandler ("u", "w1");
%!   bnAttachWCETHandler ("u", "w2");
%!   bnAttachDLHandler (long, "x");
%!   cases = {"d", "t"; "w1", "u"; "w2", "u"; "x", long(1:99)};
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "running", cases{i, 1});
%!     name = [];
%!     out = evalc ("name = bnInvokingTask ();");
%!     assert (isequal ({out, name}, {"", cases{i, 2}}), "case %d", i);
%!   endfor
%!   assert (st ().error, false);
%!   kernel_standin ("set", "running", "free");
%!   name = 1;
%!   assert (evalc ("name = bnInvokingTask ();"), "");
%!   assert (name, []);
%!   assert (st ().error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
