## The command frame as the two creating commands show it: binding the
## kernel, the argument count, the four argument tests, the error report and
## the flag.

%!function [out, s] = attempt (cmd, args)
%!  ## one call on a fresh initialised kernel: what it printed, and the state
%!  kernel_standin ("create");
%!  unwind_protect
%!    out = evalc ("feval (cmd, args{:})");
%!    s = kernel_standin ("state");
%!  unwind_protect_cleanup
%!    kernel_standin ("destroy");
%!  end_unwind_protect
%!endfunction

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!test
%! ## no kernel: the notice once and nothing else, whatever the arguments
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! calls = {{"bnCreateTask"}, {"bnCreateTask", "t", 1, 1, "sin"}, ...
%!          {"bnCreateTask", 1, 2}, {"bnCreateTask", "t", 1, 1, "nosuchfcn"}, ...
%!          {"bnCreateInterruptHandler"}, {"bnCreateInterruptHandler", "h", 1, "sin"}, ...
%!          {"bnCreateInterruptHandler", {}, [], 3, 4, 5}};
%! for c = calls
%!   assert (evalc ("feval (c{1}{:})"), notice);
%! endfor
%! ## and no output is assigned
%! assert (evalc ("try, x = bnCreateTask ('t', 1, 1, 'sin'); catch, end"), notice);
%! assert (exist ("x", "var"), 0);

%!test
%! ## a global _rtsys that holds no plausible kernel address counts as none
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! global _rtsys
%! unwind_protect
%!   for v = {[], 0, 1, [0 0], "12345678", int64(1), 1+2i, sparse(1), {1}}
%!     _rtsys = v{1};
%!     assert (evalc ("bnCreateTask ('t', 1, 1, 'sin')"), notice);
%!     assert (evalc ("bnCreateInterruptHandler ('h', 1, 'sin')"), notice);
%!   endfor
%! unwind_protect_cleanup
%!   clear -global _rtsys
%! end_unwind_protect

%!test
%! ## the argument tests of both commands, in their order; '' marks a call
%! ## that creates, and then the object created is named as given
%! T = "bnCreateTask";
%! H = "bnCreateInterruptHandler";
%! long = repmat ("abcdefghij", 1, 12);
%! nn = "bnCreate(Periodic)Task: Name should be a non-empty string!";
%! hn = "bnCreateInterruptHandler: Name should be a non-empty string!";
%! tu = ["bnCreateTask: Wrong number of input arguments! \n" ...
%!       "Usage: bnCreateTask(name, deadline, priority, codefcn)\n" ...
%!       "       bnCreateTask(name, deadline, priority, codefcn, data)"];
%! hu = ["bnCreateInterruptHandler: Wrong number of input arguments!\n" ...
%!       "Usage: bnCreateInterruptHandler(name, priority, codefcn) \n" ...
%!       "       bnCreateInterruptHandler(name, priority, codefcn, data)"];
%! td = "bnCreateTask: deadline must be a double scalar";
%! tp = "bnCreateTask: priority must be a double scalar";
%! tc = "bnCreateTask: codeFcn must be a non-empty string";
%! hp = "bnCreateInterruptHandler: priority must be a number";
%! hc = "bnCreateInterruptHandler: codeFcn must be a non-empty string";
%! cases = {
%!   T, {"t", 1, 1},                       report(tu), ""
%!   T, {"t", 1, 1, "sin", 5, 6},          report(tu), ""
%!   T, {5, 1, 1, "sin"},                  report("bnCreateTask: name must be a string"), ""
%!   T, {5, [1 2], 1+2i, ""},              report("bnCreateTask: name must be a string"), ""
%!   T, {"", 1, 1, "sin"},                 report(nn), ""
%!   T, {char(zeros(1, 0)), 1, 1, "sin"},  report(nn), ""
%!   T, {["ab"; "cd"], 1, 1, "sin"},       "", "acbd"
%!   T, {long, 1, 1, "sin"},               "", long(1:99)
%!   T, {long(1:99), 1, 1, "sin"},         "", long(1:99)
%!   T, {"t", 1+2i, 1, "sin"},             report(td), ""
%!   T, {"t", [1 2], 1, "sin"},            report(td), ""
%!   T, {"t", [1; 2], 1, "sin"},           report(td), ""
%!   T, {"t", sparse(1), 1, "sin"},        report(td), ""
%!   T, {"t", [], 1, "sin"},               report(td), ""
%!   T, {"t", int32(1), 1, "sin"},         report(td), ""
%!   T, {"t", true, 1, "sin"},             report(td), ""
%!   T, {"t", 1, 1+2i, "sin"},             report(tp), ""
%!   T, {"t", 1, [1 2], "sin"},            report(tp), ""
%!   T, {"t", 1, sparse(1), "sin"},        report(tp), ""
%!   T, {"t", 1, [], "sin"},               report(tp), ""
%!   T, {"t", 1, 1, ""},                   report(tc), ""
%!   T, {"t", 1, 1, ["si"; "nx"]},         report(tc), ""
%!   T, {"t", 1, 1, 5},                    report(tc), ""
%!   T, {"t", 1, 1, char(zeros(1, 0))},    report("bnCreateTask: codeFcn '' not in path! Task 't' not created!"), ""
%!   T, {"t", NaN, NaN, "sin"},            "", "t"
%!   H, {"h", 1},                          report(hu), ""
%!   H, {"h", 1, "sin", 4, 5},             report(hu), ""
%!   H, {5, 1, "sin"},                     report("bnCreateInterruptHandler: name must be a string"), ""
%!   H, {"", 1, "sin"},                    report(hn), ""
%!   H, {char(zeros(1, 0)), 1, "sin"},     report(hn), ""
%!   H, {["ab"; "cd"], 1, "sin"},          "", "acbd"
%!   H, {long, 1, "sin"},                  "", long(1:99)
%!   H, {"h", sparse(1), "sin"},           report(hp), ""
%!   H, {"h", [], "sin"},                  report(hp), ""
%!   H, {"h", zeros(1, 0), "sin"},         report(hp), ""
%!   H, {"h", single(1), "sin"},           report(hp), ""
%!   H, {"h", "1", "sin"},                 report(hp), ""
%!   H, {"h", 1, ""},                      report(hc), ""
%!   H, {"h", 1, ["si"; "nx"]},            report(hc), ""
%!   H, {"h", 1, 5},                       report(hc), ""
%!   H, {"h", 1, char(zeros(1, 0))},       report("bnCreateInterruptHandler: codeFcn '' not in path! Interrupt handler 'h' not created!\n"), ""
%!   H, {"h", 1+2i, "sin"},                "", "h"
%!   H, {"h", [3 4], "sin"},               "", "h"
%!   H, {"h", NaN, "sin"},                 "", "h"
%! };
%! for i = 1:rows (cases)
%!   [cmd, args, expected, created] = cases{i, :};
%!   [out, s] = attempt (cmd, args);
%!   assert (out, expected);
%!   assert (s.error, ! isempty (expected));
%!   objs = s.tasks;
%!   if (strcmp (cmd, H))
%!     objs = s.handlers;
%!   endif
%!   if (isempty (created))
%!     assert (numel (objs), 0);
%!   else
%!     assert ({objs.name}, {created});
%!   endif
%! endfor
%! assert_no_live_records ();

%!test
%! ## the first element's real part is the handler's priority; NaN is kept
%! for c = {{1+2i, 1}, {[3 4], 3}, {[5; 6], 5}, {NaN, NaN}}
%!   [out, s] = attempt ("bnCreateInterruptHandler", {"h", c{1}{1}, "sin"});
%!   assert (s.handlers.priority, c{1}{2});
%! endfor
%! [out, s] = attempt ("bnCreateTask", {"t", NaN, NaN, "sin"});
%! assert ([s.tasks.deadline s.tasks.priority], [NaN NaN]);

%!test
%! ## the flag, once set, stays set through later successful calls
%! kernel_standin ("create");
%! unwind_protect
%!   evalc ("bnCreateTask ('t', 1, 1, 'sin', 1, 2)");
%!   assert (kernel_standin ("state").error, true);
%!   assert (evalc ("bnCreateTask ('t', 1, 1, 'sin')"), "");
%!   assert (evalc ("bnCreateInterruptHandler ('h', 1, 'sin')"), "");
%!   s = kernel_standin ("state");
%!   assert (s.error, true);
%!   assert ({s.tasks.name, s.handlers.name}, {"t", "h"});
%!   ## a notice leaves a clear flag clear
%!   kernel_standin ("set", "error", false);
%!   assert (evalc ("bnCreateTask ('u', -1, 1, 'sin')"), "bnCreateTask: negative deadline changed to zero\n");
%!   assert (kernel_standin ("state").error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
