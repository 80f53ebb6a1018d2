## Destroying a kernel state frees every record it owns and every persistent
## MATLAB array exactly once (checked by the sanitizer suite's counters).

%!function build (tag)
%!  ## tasks with data, pending jobs and queue places; handlers bound to each
%!  ## kind of source, with data
%!  bnCreateTask ([tag "t1"], 0.1, 1, "sin", struct ("k", {1, 2}));
%!  bnCreateTask ([tag "t2"], 0.2, 2, "sin");
%!  bnCreateTask ([tag "t3"], 0.3, 3, "sin", {magic(3), "x"});
%!  kernel_standin ("pending", [tag "t1"], [0.5 0.75 1]);
%!  kernel_standin ("pending", [tag "t3"], 2);
%!  kernel_standin ("enqueue", [tag "t1"], "readyQ");
%!  kernel_standin ("settask", [tag "t2"], "release", 0.4);
%!  kernel_standin ("enqueue", [tag "t2"], "timeQ");
%!  bnCreateInterruptHandler ([tag "free"], 1, "sin", "kept");
%!  bnCreateInterruptHandler ([tag "ovr"], 1, "sin", 1:5);
%!  bnCreateInterruptHandler ([tag "tmr"], 1, "sin");
%!  bnCreateInterruptHandler ([tag "net"], 1, "sin", {});
%!  bnCreateInterruptHandler ([tag "trg"], 1, "sin");
%!  kernel_standin ("bindhandler", [tag "ovr"], "overrun", [tag "t3"], "budget");
%!  kernel_standin ("bindhandler", [tag "tmr"], "timer", [tag "timer"], 0.2, 0.1);
%!  kernel_standin ("bindhandler", [tag "net"], "network", 1, 1);
%!  kernel_standin ("bindhandler", [tag "trg"], "trigger", 0.01);
%!  kernel_standin ("enqueue", [tag "tmr"], "timeQ");
%!  kernel_standin ("set", "running", [tag "t1"]);
%!endfunction

%!test
%! kernel_standin ("create");
%! build ("");
%! s = kernel_standin ("state");
%! assert ({s.tasks.name}, {"t1", "t2", "t3"});
%! assert ({s.handlers.name}, {"free", "ovr", "tmr", "net", "trg"});
%! assert (s.tasks(1).pending, [0.5 0.75 1]);
%! assert (s.tasks(3).wcetHandler, "ovr");
%! assert ([s.handlers.binding], [0 1 2 3 4]);
%! assert (s.readyQ, {"t1"});
%! assert (s.timeQ, {"tmr", "t2"});
%! assert ({s.timers.name s.timers.handler}, {"timer", "tmr"});
%! assert ({s.triggers.handler s.networks.handler}, {"trg", "net"});
%! kernel_standin ("destroy");
%! assert_no_live_records ();

%!test
%! ## several kernels, the current one destroyed first, then all
%! kernel_standin ("create");
%! build ("a");
%! k2 = kernel_standin ("create");
%! build ("b");
%! kernel_standin ("create");
%! build ("c");
%! kernel_standin ("destroy");
%! kernel_standin ("select", k2);
%! assert ({kernel_standin("state").tasks.name}, {"bt1", "bt2", "bt3"});
%! kernel_standin ("destroy", "all");
%! assert_no_live_records ();

%!test
%! ## refused creations leave nothing behind
%! kernel_standin ("create");
%! evalc ("bnCreateTask ('t', 1, 1, 'sin', {1})");
%! evalc ("bnCreateTask ('t', 1, 1, 'sin', {2})");
%! evalc ("bnCreateTask ('u', 1, 0, 'sin', {3})");
%! evalc ("bnCreateInterruptHandler ('h', 1, 'sin', {4})");
%! evalc ("bnCreateInterruptHandler ('h', 1, 'sin', {5})");
%! evalc ("bnCreateInterruptHandler ('i', 1, 'nosuchfcn', {6})");
%! s = kernel_standin ("state");
%! assert ({s.tasks.data s.handlers.data}, {{1}, {4}});
%! kernel_standin ("destroy");
%! assert_no_live_records ();

%!test
%! ## records run their virtual operations in the module that made them: a
%! ## module asked to go while its records live stays loaded
%! blk = sfun_start ("bnnetwork", wired_params (2, 9, 3, 2));
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("sender", 1, 1, "sin");
%!   bnCreateInterruptHandler ("nwh", 1, "sin");
%!   bnInitNetwork (9, 1, "nwh");
%!   kernel_standin ("bind");
%!   kernel_standin ("set", "running", "sender");
%!   bnSendMsg ([9 2], 1:3, 10);
%!   bnSendMsg2 (9, 2, 1, "plain", 5, 0, 1);
%!   clear bnCreateTask bnCreateInterruptHandler bnInitNetwork bnSendMsg bnSendMsg2
%!   s = kernel_standin ("state");
%!   assert ({s.tasks.name, s.handlers.name}, {"sender", "nwh"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();
