## bnCreateSemaphore, bnTake and bnGive: counting, first-in first-out
## waking, the maximum, and the argument checks.

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!function s = sem (name)
%!  s = kernel_object ("semaphores", name);
%!endfunction

%!function t = task (name)
%!  t = kernel_object ("tasks", name);
%!endfunction

%!function tasks (varargin)
%!  ## one task per name, with priorities 1, 2, ... in that order
%!  for k = 1:numel (varargin)
%!    bnCreateTask (varargin{k}, 1, k, "sin");
%!  endfor
%!endfunction

%!test
%! ## no kernel: the notice alone, whatever the arguments
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! for c = {{"bnCreateSemaphore", "s", 1}, {"bnCreateSemaphore"}, {"bnTake", "s"}, ...
%!          {"bnTake", 1, 2}, {"bnGive", "s"}, {"bnGive"}}
%!   assert (evalc ("feval (c{1}{:})"), notice);
%! endfor

%!test
%! ## the argument checks in their order; each is an error report and
%! ## creates nothing
%! cu = ["bnCreateSemaphore: Wrong number of input arguments!\n" ...
%!       "Usage: bnCreateSemaphore(semaphorename, initval [, maxval])"];
%! cn = "bnCreateSemaphore: semaphorename must be a string";
%! ci = "bnCreateSemaphore: initval must be an integer scalar";
%! cm = "bnCreateSemaphore: maxval must be an integer scalar";
%! tu = "bnTake: Wrong number of input arguments!\nUsage: bnTake(semaphorename)";
%! tn = "bnTake: semaphorename must be a non-empty string";
%! gu = "bnGive: Wrong number of input arguments!\nUsage: bnGive(sempahorename)";
%! gn = "bnGive: sempahorename must be a non-empty string";
%! cases = {
%!   "bnCreateSemaphore", {"s"},                cu
%!   "bnCreateSemaphore", {"s", 1, 2, 3},       cu
%!   "bnCreateSemaphore", {5, 1},               cn
%!   "bnCreateSemaphore", {5, "x", "y"},        cn
%!   "bnCreateSemaphore", {"s", "1"},           ci
%!   "bnCreateSemaphore", {"s", [1 2]},         ci
%!   "bnCreateSemaphore", {"s", 1i},            ci
%!   "bnCreateSemaphore", {"s", []},            ci
%!   "bnCreateSemaphore", {"s", sparse(1)},     ci
%!   "bnCreateSemaphore", {"s", int32(1)},      ci
%!   "bnCreateSemaphore", {"s", "x", "y"},      ci
%!   "bnCreateSemaphore", {"s", 1, [1 2]},      cm
%!   "bnCreateSemaphore", {"s", 1, true},       cm
%!   "bnCreateSemaphore", {"", 1},              "bnCreateSemaphore: Name should be a non-empty string!"
%!   "bnTake",            {},                   tu
%!   "bnTake",            {"s", "t"},           tu
%!   "bnTake",            {""},                 tn
%!   "bnTake",            {["ab"; "cd"]},       tn
%!   "bnTake",            {1},                  tn
%!   "bnTake",            {char(zeros(1, 0))},  "bnTake: Non-existent semaphore ''!"
%!   "bnGive",            {},                   gu
%!   "bnGive",            {"s", "t"},           gu
%!   "bnGive",            {""},                 gn
%!   "bnGive",            {{"s"}},              gn
%! };
%! for i = 1:rows (cases)
%!   [cmd, args, msg] = cases{i, :};
%!   kernel_standin ("create");
%!   unwind_protect
%!     assert (evalc ("feval (cmd, args{:})"), report (msg));
%!     s = kernel_standin ("state");
%!     assert (isequal ([s.error numel(s.semaphores)], [true 0]), "case %d", i);
%!   unwind_protect_cleanup
%!     kernel_standin ("destroy");
%!   end_unwind_protect
%! endfor
%! assert_no_live_records ();

%!test
%! ## what is stored: truncated values, the largest int as default maximum,
%! ## values beyond the int range saturated, nothing tested against anything
%! kernel_standin ("create");
%! unwind_protect
%!   long = repmat ("s", 1, 120);
%!   cases = {
%!     "a",  {1},          1,            2147483647
%!     "b",  {2.7},        2,            2147483647
%!     "c",  {-0.5},       0,            2147483647
%!     "d",  {5, 3},       5,            3
%!     "e",  {-1, -2.9},   -1,           -2
%!     "f",  {1, 0},       1,            0
%!     "g",  {1e10, -1e10}, 2147483647,  -2147483648
%!     "h",  {NaN, Inf},   0,            2147483647
%!     long, {3},          3,            2147483647
%!   };
%!   for i = 1:rows (cases)
%!     [name, args, value, maxval] = cases{i, :};
%!     assert (evalc ("bnCreateSemaphore (name, args{:})"), "");
%!     s = sem (name(1:min (end, 99)));
%!     assert (isequal ([s.value s.maxval], [value maxval]), "case %d", i);
%!     assert (s.waitingQ, cell (1, 0));
%!   endfor
%!   assert (kernel_standin ("state").error, false);
%!   ## unique among semaphores, by the first 99 characters
%!   for name = {"a", [long(1:99) "other tail"]}
%!     assert (evalc ("bnCreateSemaphore (name{1}, 7)"), ...
%!             report ("bnCreateSemaphore: Name of semaphore not unique!"));
%!   endfor
%!   assert (sem ("a").value, 1);
%!   ## another kind of object of the same name does not collide
%!   bnCreateMonitor ("m", 0);
%!   assert (evalc ("bnCreateSemaphore ('m', 1)"), "");
%!   assert (numel (kernel_standin ("state").semaphores), rows (cases) + 1);
%!   ## the kernel check comes before the lookup
%!   kernel_standin ("set", "initialised", 0);
%!   assert (evalc ("bnCreateSemaphore ('a', 1)"), ...
%!           report ("bnCreateSemaphore: Kernel must be initialized before creation of semaphores!"));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! ## an uninitialised kernel refuses, after the name check
%! kernel_standin ("create", "uninitialised");
%! unwind_protect
%!   assert (evalc ("bnCreateSemaphore ('s', 1)"), ...
%!           report ("bnCreateSemaphore: Kernel must be initialized before creation of semaphores!"));
%!   assert (evalc ("bnCreateSemaphore ('', 1)"), ...
%!           report ("bnCreateSemaphore: Name should be a non-empty string!"));
%!   assert (numel (kernel_standin ("state").semaphores), 0);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## takes down to zero keep the task running; below zero it waits with
%! ## the suspend hook called; gives wake in the order of blocking, whatever
%! ## the priorities, and then count up
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ("A", "B");
%!   bnCreateSemaphore ("s", 1);
%!   kernel_standin ("set", "running", "A");
%!   assert (evalc ("bnTake ('s')"), "");
%!   assert (sem ("s").value, 0);
%!   assert ({task("A").owner task("A").state}, {"", 0});
%!   assert (kernel_standin ("state").hookCalls, cell (0, 2));
%!   bnTake ("s");
%!   kernel_standin ("set", "running", "B");
%!   bnTake ("s");
%!   s = sem ("s");
%!   assert (s.value, -2);
%!   assert (s.waitingQ, {"A", "B"});
%!   assert ({task("A").owner task("A").state}, {"WaitingQ", 3});
%!   assert (kernel_standin ("state").hookCalls, {"suspendHook", "A"; "suspendHook", "B"});
%!   ## B is the more urgent, but A blocked first
%!   kernel_standin ("set", "running", "");
%!   expected = {-1, {"B"}, {"A"}; 0, {}, {"A", "B"}; 1, {}, {"A", "B"}};
%!   for i = 1:rows (expected)
%!     assert (evalc ("bnGive ('s')"), "");
%!     s = kernel_standin ("state");
%!     assert (s.semaphores.value, expected{i, 1});
%!     assert (s.semaphores.waitingQ, expected{i, 2}(:)');
%!     assert (sort (s.readyQ), expected{i, 3});
%!   endfor
%!   assert ([task("A").state task("B").state], [1 1]);
%!   assert (rows (kernel_standin ("state").hookCalls), 2);
%!   assert (kernel_standin ("state").error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the maximum: a give at or above it is lost, silently
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ("A");
%!   kernel_standin ("set", "running", "A");
%!   bnCreateSemaphore ("one", 1, 1);
%!   bnCreateSemaphore ("over", 5, 3);
%!   assert (evalc ("bnGive ('one')"), "");
%!   assert (sem ("one").value, 1);
%!   steps = {"bnGive", 5; "bnTake", 4; "bnGive", 4; "bnTake", 3; "bnTake", 2; ...
%!            "bnGive", 3; "bnGive", 3};
%!   for i = 1:rows (steps)
%!     assert (evalc ("feval (steps{i, 1}, 'over')"), "");
%!     assert (isequal (sem ("over").value, steps{i, 2}), "step %d", i);
%!   endfor
%!   assert ([kernel_standin("state").error task("A").state], [false 0]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a negative initial value: the first take waits; a give with nobody
%! ## waiting only counts
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ("A");
%!   bnCreateSemaphore ("s", -1);
%!   kernel_standin ("set", "running", "A");
%!   bnTake ("s");
%!   assert ([sem("s").value task("A").state], [-2 3]);
%!   bnGive ("s");
%!   assert ([sem("s").value task("A").state], [-1 1]);
%!   assert (task ("A").owner, "readyQ");
%!   bnGive ("s");
%!   assert (sem ("s").value, 0);
%!   assert (sem ("s").waitingQ, cell (1, 0));
%!   ## a counter at the smallest int stays there; the task still waits
%!   bnCreateSemaphore ("low", -1e10);
%!   bnTake ("low");
%!   assert (sem ("low").value, -2147483648);
%!   assert (sem ("low").waitingQ, {"A"});
%!   assert (kernel_standin ("state").error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## only a user task can wait: a take that would block while no task runs
%! ## or from a handler is refused and changes nothing; one that does not
%! ## block counts as usual
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   bnCreateSemaphore ("s", 1);
%!   for who = {"h", ""}
%!     kernel_standin ("set", "running", who{1});
%!     bnGive ("s");
%!     assert (evalc ("bnTake ('s')"), "");
%!     assert (sem ("s").value, 1);
%!   endfor
%!   bnTake ("s");
%!   for c = {"h", "bnTake: Can not be called by interrupt handler!"; "", "bnTake: No running task!"}'
%!     kernel_standin ("set", "running", c{1});
%!     assert (evalc ("bnTake ('s')"), report (c{2}));
%!     s = kernel_standin ("state");
%!     assert ([s.semaphores.value numel(s.semaphores.waitingQ) s.error], [0 0 1]);
%!     assert (s.handlers.owner, "");
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## unknown names: an error report naming the semaphore, nothing changed
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ("A");
%!   kernel_standin ("set", "running", "A");
%!   bnCreateSemaphore ("s", 0);
%!   assert (evalc ("bnTake ('S')"), report ("bnTake: Non-existent semaphore 'S'!"));
%!   assert (evalc ("bnGive ('t')"), report ("bnGive: Non-existent semaphore 't'!"));
%!   long = repmat ("n", 1, 150);
%!   assert (evalc ("bnGive (long)"), report (["bnGive: Non-existent semaphore '" long(1:99) "'!"]));
%!   s = kernel_standin ("state");
%!   assert ([s.error s.semaphores.value s.tasks.state], [1 0 0]);
%!   ## later commands still work; the flag stays set
%!   bnGive ("s");
%!   assert ([kernel_standin("state").error sem("s").value], [1 1]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## monitors, events and mailboxes are other kinds: a semaphore of the same
%! ## name is a new semaphore, and they are not found as semaphores
%! kernel_standin ("create");
%! unwind_protect
%!   tasks ("A");
%!   bnCreateMonitor ("mon", 0);
%!   bnCreateEvent ("ev");
%!   bnCreateMailbox ("mb", 2);
%!   kernel_standin ("set", "running", "A");
%!   for name = {"ev", "mb", "mon"}
%!     assert (evalc ("bnTake (name{1})"), ...
%!             report (["bnTake: Non-existent semaphore '" name{1} "'!"]));
%!   endfor
%!   kernel_standin ("set", "error", 0);
%!   for name = {"ev", "mb", "mon"}
%!     assert (evalc ("bnCreateSemaphore (name{1}, 2)"), "");
%!   endfor
%!   s = kernel_standin ("state");
%!   assert ({s.semaphores.name}, {"ev", "mb", "mon"});
%!   assert ([s.semaphores.value], [2 2 2]);
%!   assert ([numel(s.monitors) numel(s.events) numel(s.mailboxes) s.error], [1 1 1 false]);
%!   ## the other way round: a semaphore's name is free for the other kinds
%!   bnCreateSemaphore ("s", 1);
%!   assert (evalc ("bnCreateMonitor ('s', 0)"), "");
%!   assert (evalc ("bnCreateEvent ('s')"), "");
%!   assert (evalc ("bnCreateMailbox ('s', 1)"), "");
%!   bnTake ("ev");
%!   bnTake ("s");
%!   s = kernel_standin ("state");
%!   assert ({s.semaphores.name}, {"ev", "mb", "mon", "s"});
%!   assert ([s.semaphores.value], [1 2 2 0]);
%!   assert ({task("A").owner task("A").state}, {"", 0});
%!   assert ([numel(s.monitors) numel(s.events) numel(s.mailboxes) s.error], [2 2 2 false]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
