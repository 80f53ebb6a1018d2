## bnCreateInterruptHandler and the binding check handler_error.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!test
%! ## numbering and the display counters; a failed creation uses no number
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("h1", 1, 1, "sin");
%!   assert (evalc ("bnCreateInterruptHandler ('h1', 0, 'sin')"), "");
%!   assert (evalc ("bnCreateInterruptHandler ('h1', 2, 'cos')"), ...
%!           report ("bnCreateInterruptHandler: Name of handler not unique!"));
%!   assert (evalc ("bnCreateInterruptHandler ('h2', -5, 'nosuchfcn')"), ...
%!           report ("bnCreateInterruptHandler: codeFcn 'nosuchfcn' not in path! Interrupt handler 'h2' not created!\n"));
%!   assert (evalc ("bnCreateInterruptHandler ('h2', -5, 'cos')"), "");
%!   assert (evalc ("bnCreateInterruptHandler ('h3', 7, 'sin', {1, 'a'})"), "");
%!   s = st ();
%!   h = s.handlers;
%!   assert ({h.name}, {"h1", "h2", "h3"});
%!   assert ([h.number], [1 2 3]);
%!   assert ([h.priority], [0 -5 7]);
%!   assert ({h.codeFcnMATLAB}, {"sin", "cos", "sin"});
%!   assert ([h.display], true (1, 3));
%!   assert ([h.binding], [0 0 0]);
%!   assert ({h.task}, {"", "", ""});
%!   assert (all (cellfun ("isempty", [{h.timer} {h.network} {h.trigger}])));
%!   assert ([h.timeLeft h.segment], zeros (1, 6));
%!   assert ([s.nbrOfHandlers s.nbrShownHandlers s.nbrOfTasks s.nbrShownTasks], [3 3 1 1]);
%!   ## three arguments keep no data; four keep a duplicate, whatever it is
%!   assert ([h.dataSet], [false false true]);
%!   assert (h(3).data, {1, "a"});
%!   assert ([h.mailboxMsgSet], false (1, 3));
%!   assert ({h.owner}, {"", "", ""});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## any value is kept as data, and it is a copy
%! kernel_standin ("create");
%! unwind_protect
%!   vals = {[], "", struct("a", {}), int8([1 2 3]), @sin, sparse(eye(2)), {sparse(2)}, {}};
%!   for i = 1:numel (vals)
%!     v = vals{i};
%!     bnCreateInterruptHandler (sprintf ("h%d", i), 1, "sin", v);
%!   endfor
%!   h = st ().handlers;
%!   assert ([h.dataSet], true (1, numel (vals)));
%!   for i = 1:numel (vals)
%!     if (is_function_handle (vals{i}))
%!       assert (func2str (h(i).data), func2str (vals{i}));
%!     else
%!       assert (h(i).data, vals{i});
%!       assert (class (h(i).data), class (vals{i}));
%!     endif
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## uninitialised kernel; the missing code function comes first
%! kernel_standin ("create", "uninitialised");
%! unwind_protect
%!   assert (evalc ("bnCreateInterruptHandler ('h', 1, 'sin')"), ...
%!           report ("bnCreateInterruptHandler: Kernel must be initialized before creation of handlers!"));
%!   assert (evalc ("bnCreateInterruptHandler ('', 1, 'nosuchfcn')"), ...
%!           report ("bnCreateInterruptHandler: codeFcn 'nosuchfcn' not in path! Interrupt handler '' not created!\n"));
%!   s = st ();
%!   assert ([numel(s.handlers) s.nbrOfHandlers s.nbrShownHandlers], [0 0 0]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## "exist" is asked about the whole argument; the handler keeps 99 characters
%! d = tempname ();
%! mkdir (d);
%! file = fullfile (d, repmat ("g", 1, 120));
%! fclose (fopen (file, "w"));
%! kernel_standin ("create");
%! unwind_protect
%!   assert (evalc ("bnCreateInterruptHandler ('h', 1, file)"), "");
%!   assert (evalc ("bnCreateInterruptHandler ('i', 1, file(1:110))"), ...
%!           report (sprintf ("bnCreateInterruptHandler: codeFcn '%s' not in path! Interrupt handler 'i' not created!\n", file(1:99))));
%!   assert ({st().handlers.codeFcnMATLAB}, {file(1:99)});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%!   delete (file);
%!   rmdir (d);
%! end_unwind_protect

%!test
%! ## handler_error: one message per binding kind, framed and flagged; an
%! ## unbound handler gives nothing and leaves the flag alone
%! kernel_standin ("create");
%! unwind_protect
%!   longtimer = repmat ("T", 1, 150);
%!   bnCreateTask ("task1", 1, 1, "sin");
%!   names = {"free", "ovr", "tmr", "net", "trg", "odd", "h%s%d"};
%!   for n = names
%!     bnCreateInterruptHandler (n{1}, 1, "sin");
%!   endfor
%!   kernel_standin ("bindhandler", "ovr", "overrun", "task1");
%!   kernel_standin ("bindhandler", "tmr", "timer", longtimer);
%!   kernel_standin ("bindhandler", "net", "network", 1, 2);
%!   kernel_standin ("bindhandler", "trg", "trigger", 0.5);
%!   kernel_standin ("bindhandler", "odd", "binding", 7);
%!   kernel_standin ("bindhandler", "h%s%d", "timer", "%n%s");
%!   assert (evalc ("kernel_standin ('handler_error', 'free', 'bnCreate(Periodic)Timer:')"), "");
%!   assert (st ().error, false);
%!   cases = {
%!     "ovr",   "bnAttachDLHandler:",        "bnAttachDLHandler: handler 'ovr' already used as overrun handler for task 'task1'!"
%!     "tmr",   "bnCreateExternalTrigger:",  ["bnCreateExternalTrigger: handler 'tmr' already associated with timer '" longtimer "'!"]
%!     "net",   "bnInitNetwork:",            "bnInitNetwork: handler 'net' already used as network handler!"
%!     "trg",   "bnAttachWCETHandler:",      "bnAttachWCETHandler: handler 'trg' already associated with external interrupt!"
%!     "odd",   "bnCreate(Periodic)Timer:",  "bnCreate(Periodic)Timer: handler 'odd' has an unknown binding (7)!"
%!     "h%s%d", "bnInitNetwork:",            "bnInitNetwork: handler 'h%s%d' already associated with timer '%n%s'!"
%!   };
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "error", false);
%!     assert (evalc ("kernel_standin ('handler_error', cases{i, 1}, cases{i, 2})"), report (cases{i, 3}));
%!     assert (st ().error, true);
%!   endfor
%!   ## the check changes no binding
%!   h = st ().handlers;
%!   assert ([h.binding], [0 1 2 3 4 7 2]);
%!   assert (h(2).task, "task1");
%!   assert (h(3).timer.name, longtimer);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
