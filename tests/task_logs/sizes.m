## Sizes that an argument asks for: the entries of a log and the outputs of
## a block system. One that cannot be had ends in the command's out-of-memory
## report with the kernel as it was; one that can is had without touching
## entries that are never used.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!function kb = resident_kb ()
%!  ## this process's resident memory
%!  status = fileread ("/proc/self/status");
%!  kb = str2double (regexp (status, 'VmRSS:\s*(\d+)', "tokens", "once"){1});
%!endfunction

%!function [y, xn] = bs_count (t, x, u)
%!  ## outputs [1 2 3]; the state counts the steps
%!  if (nargin == 0)
%!    y = 0;
%!    return;
%!  endif
%!  y = [1 2 3];
%!  xn = x + 1;
%!endfunction

%!test
%! ## log sizes above the int range: the report, and neither the log, its
%! ## slot nor the user-log count change; a later log gets the first logID
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   before = st ().tasks;
%!   for sz = {2^31, 1e10, 1e300, Inf}
%!     for type = [6 3]
%!       kernel_standin ("set", "error", false);
%!       assert (evalc ("bnCreateLog ('t', type, 'v', sz{1})"), report ("bnCreateLog: Out of memory!"));
%!       assert (st ().error, true);
%!       assert (st ().tasks, before);
%!     endfor
%!   endfor
%!   kernel_standin ("set", "error", false);
%!   bnCreateLog ("t", 6, "v", 3);
%!   bnCreateLog ("t", 3, "w", 2);
%!   t = st ().tasks;
%!   assert ({t.nbrUserLogs, t.logs{6}.name, t.logs{3}.name}, {1, "v", "w"});
%!   assert (t.logs{6}.values, [0 0 0]);
%!   assert (st ().error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a large log costs what is recorded into it, not its size: 2^27 entries
%! ## (1 GiB) leave the resident memory all but unchanged (the kernel's
%! ## state, which copies every entry, is not read here)
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   kernel_standin ("set", "running", "t");
%!   kernel_standin ("set", "time", 2);
%!   kb = resident_kb ();
%!   bnCreateLog ("t", 6, "big", 2^27);
%!   kernel_standin ("set", "initPhase", false);
%!   assert (evalc ("bnLogNow (1); bnLogStart (1);"), "");
%!   assert (resident_kb () - kb < 256 * 1024);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## output counts above the int range: the report and no result, before
%! ## the system is looked for or stepped; the task keeps no record
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   kernel_standin ("set", "running", "t");
%!   for n = {2^31, 1e10, 1e300, Inf}
%!     kernel_standin ("set", "error", false);
%!     clear r
%!     out = evalc ("try, r = bnCallBlockSystem (n{1}, [1 2], 'bs_count'); catch, end");
%!     assert (out, report ("bnCallBlockSystem: Out of memory!"));
%!     assert (exist ("r", "var"), 0);
%!     assert (st ().error, true);
%!     assert (st ().tasks.blockList, cell (1, 0));
%!   endfor
%!   ## the record then made starts from the system's own state
%!   kernel_standin ("set", "error", false);
%!   assert (bnCallBlockSystem (5, [1 2], "bs_count"), [1 2 3 0 0]);
%!   assert (st ().tasks.blockList, {"bs_count"});
%!   assert (st ().error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
