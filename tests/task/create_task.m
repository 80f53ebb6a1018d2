## bnCreateTask: the task it builds, the worker's checks and their order
## against the "exist" test, and the task's MATLAB data.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function d = exist_spy ()
%!  ## a directory whose exist.m records each call and then answers as the
%!  ## built-in does
%!  d = tempname ();
%!  mkdir (d);
%!  fid = fopen (fullfile (d, "exist.m"), "w");
%!  fprintf (fid, "function r = exist (varargin)\n");
%!  fprintf (fid, "  global exist_calls\n");
%!  fprintf (fid, "  exist_calls{end+1} = varargin;\n");
%!  fprintf (fid, "  r = builtin (\"exist\", varargin{:});\n");
%!  fprintf (fid, "endfunction\n");
%!  fclose (fid);
%!endfunction

%!test
%! ## the first task of an initialised kernel
%! kernel_standin ("create");
%! unwind_protect
%!   assert (evalc ("bnCreateTask ('t1', 0.01, 1, 'sin')"), "");
%!   s = st ();
%!   t = s.tasks;
%!   assert ([t.id t.wcet t.deadline t.absDeadline t.budget t.release t.budgetStamp], ...
%!           [1 0.01 0.01 0.01 0.01 0 0]);
%!   assert ([t.state t.nbrJobs t.timeLeft t.segment t.prioRaised t.raisedPrio], zeros (1, 6));
%!   assert ([t.preemptable t.display], [true true]);
%!   assert (t.priority, 1);
%!   assert (t.codeFcnMATLAB, "sin");
%!   assert (t.dataSet, true);
%!   assert (t.data, zeros (0, 0));
%!   assert (class (t.data), "double");
%!   assert (t.mailboxMsgSet, false);
%!   assert (t.pending, zeros (1, 0));
%!   assert ({t.owner t.releaseHandler t.dlHandler t.wcetHandler}, {"", "", "", ""});
%!   assert (t.nbrUserLogs, 0);
%!   assert (all (cellfun ("isempty", t.logs)));
%!   assert (t.blockList, cell (1, 0));
%!   assert ([s.nbrOfTasks s.nbrShownTasks s.nbrOfHandlers s.nbrShownHandlers], [1 1 0 0]);
%!   assert ([s.readyQ s.timeQ], cell (1, 0));
%!   assert (s.error, false);
%!   ## the six hooks are the kernel's, in their order
%!   hooks = {"arrivalHook", "releaseHook", "kernelHook2", "suspendHook", "kernelHook4", "finishHook"};
%!   for h = hooks
%!     kernel_standin ("hook", "t1", h{1});
%!   endfor
%!   assert (st ().hookCalls, [hooks' repmat({"t1"}, 6, 1)]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## numbering: creation order, refused creations use up no number; names
%! ## are unique among tasks only and agree in their first 99 characters
%! kernel_standin ("create");
%! unwind_protect
%!   long = repmat ("x", 1, 120);
%!   other = [long(1:99) "different tail"];
%!   notuniq = "??? bnCreate(Periodic)Task: Name of task not unique! Task not created!\n\n";
%!   bnCreateInterruptHandler ("t1", 1, "sin");
%!   assert (evalc ("bnCreateTask ('t1', 1, 1, 'sin')"), "");
%!   assert (evalc ("bnCreateTask ('t1', 2, 2, 'cos')"), notuniq);
%!   assert (evalc ("bnCreateTask ('t2', 1, 0, 'sin')"), ...
%!           "??? bnCreate(Periodic)Task: Priorities are supposed to be positive real numbers!\n\n");
%!   assert (evalc ("bnCreateTask ('t2', 1, 1, 'nosuchfcn')"), ...
%!           "??? bnCreateTask: codeFcn 'nosuchfcn' not in path! Task 't2' not created!\n\n");
%!   assert (evalc ("bnCreateTask (long, 1, 1, 'sin')"), "");
%!   assert (evalc ("bnCreateTask (other, 1, 1, 'sin')"), notuniq);
%!   assert (evalc ("bnCreateTask ('t3', 1, 1, 'sin')"), "");
%!   s = st ();
%!   assert ({s.tasks.name}, {"t1", long(1:99), "t3"});
%!   assert ([s.tasks.id], [1 2 3]);
%!   assert (s.tasks(1).deadline, 1);
%!   assert ([s.nbrOfTasks s.nbrShownTasks], [3 3]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## deadlines below -1e-15 become 0 after a notice; priorities from 1e-15
%! kernel_standin ("create");
%! unwind_protect
%!   prio = "??? bnCreate(Periodic)Task: Priorities are supposed to be positive real numbers!\n\n";
%!   cases = {
%!     "a", -2,     1,     "bnCreateTask: negative deadline changed to zero\n", 0
%!     "b", -1e-16, 1,     "", -1e-16
%!     "c", -1e-15, 1,     "", -1e-15
%!     "d", 1,      1e-15, "", 1
%!     "e", 1,      NaN,   "", 1
%!     "f", 1,      0,     prio, []
%!     "g", 1,      -1,    prio, []
%!     "h", 1,      9e-16, prio, []
%!     "i", -3,     -1,    ["bnCreateTask: negative deadline changed to zero\n" prio], []
%!   };
%!   for i = 1:rows (cases)
%!     [name, dl, pr, out, kept] = cases{i, :};
%!     assert (evalc ("bnCreateTask (name, dl, pr, 'sin')"), out);
%!     t = st ().tasks;
%!     t = t(strcmp ({t.name}, name));
%!     if (isempty (kept))
%!       assert (isempty (t), name);
%!     else
%!       assert ([t.wcet t.deadline t.absDeadline t.budget], repmat (kept, 1, 4));
%!       assert (t.priority, pr);
%!     endif
%!   endfor
%!   assert ([st().tasks.id], 1:5);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect

%!test
%! ## an uninitialised kernel refuses; a missing code function is reported
%! ## before every check of the worker
%! kernel_standin ("create", "uninitialised");
%! unwind_protect
%!   assert (evalc ("bnCreateTask ('t', 1, 1, 'sin')"), ...
%!           "??? bnCreate(Periodic)Task: Kernel must be initialized before creation of tasks!\n\n");
%!   missing = "??? bnCreateTask: codeFcn 'nosuchfcn' not in path! Task '%s' not created!\n\n";
%!   assert (evalc ("bnCreateTask ('t', 1, 1, 'nosuchfcn')"), sprintf (missing, "t"));
%!   assert (evalc ("bnCreateTask ('', 1, 0, 'nosuchfcn')"), sprintf (missing, ""));
%!   s = st ();
%!   assert ([numel(s.tasks) s.nbrOfTasks s.error], [0 0 1]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   assert (evalc ("bnCreateTask ('t', 1, 0, 'nosuchfcn')"), sprintf (missing, "t"));
%!   assert (evalc ("bnCreateTask ('', 1, 1, 'sin')"), ...
%!           "??? bnCreate(Periodic)Task: Name should be a non-empty string!\n\n");
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## "exist" gets the whole code function argument, and only once every
%! ## argument has passed its test
%! global exist_calls
%! exist_calls = {};
%! spy = exist_spy ();
%! file = fullfile (spy, repmat ("f", 1, 120));
%! fclose (fopen (file, "w"));
%! w = warning ("off", "all");
%! addpath (spy);
%! kernel_standin ("create");
%! unwind_protect
%!   evalc ("bnCreateTask ('a', [1 2], 1, 'sin')");
%!   evalc ("bnCreateTask ('a', 1, 1+2i, 'sin')");
%!   evalc ("bnCreateTask ('a', 1, 1, '')");
%!   evalc ("bnCreateTask ('a', 1, 1, 'sin', 1, 2)");
%!   assert (exist_calls, {});
%!   ## the path exists only as a whole; the task keeps its first 99 characters
%!   assert (evalc ("bnCreateTask ('t', 1, 1, file)"), "");
%!   assert (exist_calls, {{file}});
%!   assert (st ().tasks.codeFcnMATLAB, file(1:99));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%!   rmpath (spy);
%!   warning (w);
%!   confirm_recursive_rmdir (false, "local");
%!   rmdir (spy, "s");
%!   clear -global exist_calls
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## five arguments: the task keeps a persistent duplicate of the data
%! kernel_standin ("create");
%! unwind_protect
%!   data = struct ("gain", {1, 2}, "name", "pid");
%!   bnCreateTask ("t", 1, 1, "sin", data);
%!   data(1).gain = 99;
%!   clear data
%!   bnCreateTask ("u", 1, 1, "sin", {});
%!   bnCreateTask ("v", 1, 1, "sin", "text");
%!   t = st ().tasks;
%!   assert (t(1).data, struct ("gain", {1, 2}, "name", "pid"));
%!   assert (t(2).data, {});
%!   assert (t(3).data, "text");
%!   assert ([t.dataSet], [true true true]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
