## The stand-in kernel block: several kernels and the published one, the
## fields it sets, its queue orders and the binding of network interfaces.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function a = published ()
%!  ## the address bytes that _rtsys holds
%!  global _rtsys
%!  a = typecast (_rtsys, "uint64");
%!endfunction

%!test
%! ## create publishes the new kernel, select another; commands act on the
%! ## published one
%! k1 = kernel_standin ("create");
%! unwind_protect
%!   a1 = published ();
%!   k2 = kernel_standin ("create", "uninitialised");
%!   a2 = published ();
%!   assert (k1 != k2);
%!   assert (a1 != a2);
%!   assert (st ().initialised, false);
%!   evalc ("bnCreateTask ('t', 1, 1, 'sin')");
%!   kernel_standin ("select", k1);
%!   assert (published (), a1);
%!   assert (st ().initialised, true);
%!   assert (st ().error, false);
%!   bnCreateTask ("t", 1, 1, "sin");
%!   bnCreateTask ("u", 1, 1, "sin");
%!   kernel_standin ("select", k2);
%!   s = st ();
%!   assert ([numel(s.tasks) s.error], [0 true]);
%!   kernel_standin ("select", k1);
%!   assert ({st().tasks.name}, {"t", "u"});
%!   assert (err_of ("kernel_standin ('select', 99)"), "kernel_standin: no such kernel");
%! unwind_protect_cleanup
%!   kernel_standin ("destroy", "all");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a fresh kernel, and the fields that set changes
%! kernel_standin ("create");
%! unwind_protect
%!   s = st ();
%!   assert (s.blockName, "NoName");
%!   assert ([s.initPhase s.error], [true false]);
%!   assert ([s.nbrOfTasks s.nbrOfHandlers s.nbrOfMonitors s.nbrOfTriggers s.nbrOfNetworks], zeros (1, 5));
%!   assert ([s.nbrShownTasks s.nbrShownHandlers s.nbrShownMonitors], zeros (1, 3));
%!   assert ([s.time s.clockOffset s.clockDrift s.energyConsumption s.cpuScaling], [0 0 1 0 1]);
%!   assert (s.running, "");
%!   assert (s.hookCalls, cell (0, 2));
%!   kernel_standin ("set", "time", 10);
%!   kernel_standin ("set", "clockOffset", 2);
%!   kernel_standin ("set", "clockDrift", 2);
%!   kernel_standin ("set", "initPhase", false);
%!   kernel_standin ("set", "error", true);
%!   s = st ();
%!   assert ([s.time s.clockOffset s.clockDrift s.initPhase s.error], [10 2 2 false true]);
%!   ## running: the task of that name, else the handler of that name
%!   bnCreateTask ("x", 1, 1, "sin");
%!   bnCreateInterruptHandler ("x", 1, "sin");
%!   bnCreateInterruptHandler ("y", 1, "sin");
%!   kernel_standin ("set", "running", "y");
%!   assert (st ().running, "y");
%!   kernel_standin ("set", "running", "x");
%!   assert (st ().running, "x");
%!   kernel_standin ("settask", "x", "priority", 5);
%!   kernel_standin ("enqueue", "x", "readyQ");
%!   kernel_standin ("enqueue", "y", "readyQ");
%!   assert (st ().readyQ, {"y", "x"});
%!   kernel_standin ("set", "running", "");
%!   assert (st ().running, "");
%!   assert (err_of ("kernel_standin ('set', 'running', 'z')"), "kernel_standin: no task or handler 'z'");
%!   assert (err_of ("kernel_standin ('set', 'nbrOfTasks', 3)"), "kernel_standin: cannot set 'nbrOfTasks'");
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## readyQ by priority (the raised one while raised), a newcomer ahead of
%! ## its equals; timeQ by wake-up time, a handler's being its timer's time
%! kernel_standin ("create");
%! unwind_protect
%!   for c = {{"a", 3}, {"b", 1}, {"c", 2}, {"d", 2}, {"e", 4}}
%!     bnCreateTask (c{1}{1}, 1, c{1}{2}, "sin");
%!   endfor
%!   bnCreateInterruptHandler ("h", 2.5, "sin");
%!   kernel_standin ("settask", "e", "prioRaised", true);
%!   kernel_standin ("settask", "e", "raisedPrio", 1.5);
%!   for n = {"a", "b", "c", "d", "e", "h"}
%!     kernel_standin ("enqueue", n{1}, "readyQ");
%!   endfor
%!   s = st ();
%!   assert (s.readyQ, {"b", "e", "d", "c", "h", "a"});
%!   assert (s.tasks(1).owner, "readyQ");
%!   ## moved to the time queue, each by its release
%!   rel = struct ("a", 0.3, "b", 0.1, "c", 0.2, "d", 0.2, "e", 0.05);
%!   for n = fieldnames (rel)'
%!     kernel_standin ("settask", n{1}, "release", rel.(n{1}));
%!     kernel_standin ("enqueue", n{1}, "timeQ");
%!   endfor
%!   kernel_standin ("bindhandler", "h", "timer", "tm", 0.15);
%!   kernel_standin ("enqueue", "h", "timeQ");
%!   s = st ();
%!   assert (s.readyQ, cell (1, 0));
%!   assert (s.timeQ, {"e", "b", "h", "d", "c", "a"});
%!   assert ({s.tasks.owner}, repmat ({"timeQ"}, 1, 5));
%!   kernel_standin ("enqueue", "a", "");
%!   assert (st ().tasks(1).owner, "");
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bind: each interface to its network's record, with the values given
%! blk = sfun_start ("bnnetwork", {1, 3, 3, 1000, 0, 0, [], 0, [], 0, 0, 0});
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateInterruptHandler ("n1", 1, "sin");
%!   bnCreateInterruptHandler ("n2", 1, "sin");
%!   kernel_standin ("bindhandler", "n1", "network", 3, 2, -1e15, 0.5, -1e15);
%!   kernel_standin ("bindhandler", "n2", "network", 3, 3, 0.01, -1e15, 0.25);
%!   s = st ();
%!   n = [s.handlers.network];
%!   assert ([n.bound], [false false]);
%!   assert ([s.nbrOfNetworks n.index], [2 1 2]);
%!   assert (s.sendTriggers, [0 0]);
%!   kernel_standin ("bind");
%!   n = [st().handlers.network];
%!   assert ([n.bound], [true true]);
%!   assert ([n.nodeNbr], [1 2]);
%!   assert ([n(1).node.transmitpower n(1).node.predelay n(1).node.postdelay], [0 0.5 0]);
%!   assert ([n(2).node.transmitpower n(2).node.predelay n(2).node.postdelay], [0.01 0 0.25]);
%!   ## an interface whose network is not published binds nothing
%!   bnCreateInterruptHandler ("n3", 1, "sin");
%!   kernel_standin ("bindhandler", "n3", "network", 4, 1);
%!   assert (err_of ("kernel_standin ('bind')"), "kernel_standin: _nwsys_4 not found");
%!   assert (st ().handlers(3).network.bound, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## destroy clears _rtsys; destroy all ends every kernel
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! kernel_standin ("create");
%! k2 = kernel_standin ("create");
%! kernel_standin ("destroy");
%! assert (evalc ("bnCreateTask ('t', 1, 1, 'sin')"), notice);
%! assert (err_of ("kernel_standin ('state')"), "kernel_standin: no current kernel");
%! kernel_standin ("create");
%! kernel_standin ("destroy", "all");
%! assert (evalc ("bnCreateInterruptHandler ('h', 1, 'sin')"), notice);
%! assert (err_of ("kernel_standin ('select', k2)"), "kernel_standin: no such kernel");
%! assert_no_live_records ();

%!test
%! ## usage errors name the stand-in once
%! kernel_standin ("create");
%! unwind_protect
%!   cases = {
%!     "kernel_standin ()",                       "kernel_standin: a verb is needed"
%!     "kernel_standin (1)",                      "kernel_standin: verb must be a string"
%!     "kernel_standin ('launch')",               "kernel_standin: unknown verb 'launch'"
%!     "kernel_standin ('create', 'warm')",       "kernel_standin: unknown option of create"
%!     "kernel_standin ('destroy', 'some')",      "kernel_standin: unknown option of destroy"
%!     "kernel_standin ('select')",               "kernel_standin: select needs a kernel"
%!     "kernel_standin ('set', 'time', 'x')",     "kernel_standin: time must be a number"
%!     "kernel_standin ('settask', 'no', 'priority', 1)", "kernel_standin: no task or handler 'no'"
%!     "kernel_standin ('hook', 'no', 'finishHook')",     "kernel_standin: no task 'no'"
%!   };
%!   for k = 1:rows (cases)
%!     assert (err_of (cases{k, 1}), cases{k, 2});
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the help beside the module documents exactly the verbs it takes, and
%! ## the module is what runs
%! src = fileread (fullfile (getenv ("BRANNIC_SOURCE_DIR"), "host", "kernel", "kernel_standin.cpp"));
%! taken = unique (cellfun (@(c) c{1}, regexp (src, 'verb == "(\w+)"', "tokens"), "UniformOutput", false));
%! [txt, fmt] = get_help_text ("kernel_standin");
%! assert (fmt, "texinfo");
%! documented = regexp (txt, '@deftypefnx?\s+\{\}\s+\{[^\n]*?\}\s+kernel_standin \("(\w+)"', "tokens");
%! documented = unique (cellfun (@(c) c{1}, documented, "UniformOutput", false));
%! assert (documented, taken);
%! assert (regexp (which ("kernel_standin"), '\.mex$', "once") > 0);
