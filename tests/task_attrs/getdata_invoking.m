## bnGetData (and its C-level form) and bnInvokingTask.

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!function [out, v, e] = call (cmd, varargin)
%!  ## what the command printed, its result ("unset" when it assigned none)
%!  ## and the error flag
%!  v = "unset";
%!  out = evalc ("v = feval (cmd, varargin{:});", "");
%!  e = kernel_standin ("state").error;
%!endfunction

%!test
%! ## a fresh copy each time: changing it does not reach the task
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("none", 1, 1, "sin");
%!   bnCreateTask ("s", 1, 1, "sin", struct ("k", {1, 2}));
%!   [out, v, e] = call ("bnGetData", "none");
%!   assert ({out, v, e}, {"", zeros(0, 0), false});
%!   assert (class (v), "double");
%!   d = bnGetData ("s");
%!   d(2).k = 99;
%!   assert (bnGetData ("s"), struct ("k", {1, 2}));
%!   sp = {sparse([0 1; 2 0]), "x"};
%!   bnCreateTask ("sp", 1, 1, "sin", sp);
%!   for i = 1:3
%!     assert (bnGetData ("sp"), sp);
%!   endfor
%!   assert (kernel_standin ("state").tasks(3).data, sp);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## refusals give no result; the task keeps its data
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin", 5);
%!   bnCreateTask ("c", 1, 1, "sin");
%!   task_cprobe ("cdata", "c");
%!   bnCreateInterruptHandler ("h", 1, "sin", 6);
%!   wrong = report ("bnGetData: Wrong number of input arguments!\nUsage: bnGetData(taskname)");
%!   tname = report ("bnGetData: taskname must be a string");
%!   cases = {
%!     {},              wrong
%!     {"t", "t"},      wrong
%!     {""},            tname
%!     {["ab"; "cd"]},  tname
%!     {1},             tname
%!     {"h"},           report("bnGetData: Non-existent task 'h'!")
%!     {"T"},           report("bnGetData: Non-existent task 'T'!")
%!     {"c"},           report("bnGetData: Task 'c' doesn't have data!")
%!   };
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "error", 0);
%!     [out, v, e] = call ("bnGetData", cases{i, 1}{:});
%!     assert ({out, v, e}, {cases{i, 2}, "unset", true});
%!   endfor
%!   assert (bnGetData ("t"), 5);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the C-level form hands back the C data pointer; a task with only MATLAB
%! ## data has none
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin", 5);
%!   bnCreateTask ("c", 1, 1, "sin");
%!   task_cprobe ("cdata", "c");
%!   v = [];
%!   assert (evalc ("v = task_cprobe ('getdata', 'c');"), "");
%!   assert ([v kernel_standin("state").error], [1 0]);
%!   assert (evalc ("v = task_cprobe ('getdata', 't');"), ...
%!           report ("bnGetData: Task 't' doesn't have data!"));
%!   assert ([v kernel_standin("state").error], [0 1]);
%!   assert (evalc ("v = task_cprobe ('getdata', 'x');"), ...
%!           report ("bnGetData: Non-existent task 'x'!"));
%!   assert (v, 0);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bnInvokingTask: the task an overrun handler serves; other handlers give
%! ## the empty array silently; tasks (and nothing running) are refused
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   for h = {"dl", "budget", "timer", "free"}
%!     bnCreateInterruptHandler (h{1}, 1, "sin");
%!   endfor
%!   kernel_standin ("bindhandler", "dl", "overrun", "t", "deadline");
%!   kernel_standin ("bindhandler", "budget", "overrun", "t", "budget");
%!   kernel_standin ("bindhandler", "timer", "timer", "tm", 1, -1);
%!   ignored = "bnInvokingTask: Input arguments ignored!\nUsage: bnInvokingTask\n";
%!   refused = report ("bnInvokingTask: should be called from interrupt handler!");
%!   cases = {
%!     "dl",     {},          "",      "t",         false
%!     "budget", {},          "",      "t",         false
%!     "dl",     {1, "x"},    ignored, "t",         false
%!     "timer",  {},          "",      zeros(0, 0), false
%!     "free",   {"t"},       ignored, zeros(0, 0), false
%!     "t",      {},          refused, zeros(0, 0), true
%!     "t",      {{}},        [ignored refused], zeros(0, 0), true
%!     "",       {},          refused, zeros(0, 0), true
%!   };
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "running", cases{i, 1});
%!     kernel_standin ("set", "error", 0);
%!     [out, v, e] = call ("bnInvokingTask", cases{i, 2}{:});
%!     assert ({out, v, e}, cases(i, 3:5));
%!     assert (class (v), class (cases{i, 4}));
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## no kernel: the notice only, no result
%! note = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! for c = {{"bnGetData", "t"}, {"bnGetData"}, {"bnInvokingTask"}, {"bnInvokingTask", 1}}
%!   v = "unset";
%!   out = evalc ("v = feval (c{1}{:});", "");
%!   assert ({out, v}, {note, "unset"});
%! endfor
