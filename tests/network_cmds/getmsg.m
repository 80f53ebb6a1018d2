## bnGetMsg: taking the frames delivered to a kernel's node.

%!function deliver (n, node, varargin)
%!  ## a frame in the node's postprocQ, as the engine leaves it
%!  nwprobe ("inject", n, node, "postprocQ", 0, node - 1, varargin{:});
%!endfunction

%!function c = waiting (n, node)
%!  c = numel (nwprobe ("queue", n, node, "postprocQ"));
%!endfunction

%!function r = result (varargin)
%!  ## whether bnGetMsg assigns a first result; what it prints is dropped
%!  evalc ("try, v = bnGetMsg (varargin{:}); catch, end");
%!  r = exist ("v", "var") == 1;
%!endfunction

%!test
%! ## the oldest frame first, the signal strength only when asked; an empty
%! ## queue gives [] and 0 without a report
%! blk = wired_net (3);
%! bound_kernel (1, 2);
%! unwind_protect
%!   deliver (1, 2, "first", -60);
%!   deliver (1, 2, {2}, -3.5);
%!   deliver (1, 1, "not ours");
%!   [v, s] = bnGetMsg ();
%!   assert ({v, s}, {"first", -60});
%!   v = bnGetMsg (1.9);
%!   assert (v, {2});
%!   assert (waiting (1, 2), 0);
%!   out = evalc ("[v, s] = bnGetMsg ();");
%!   assert (out, "");
%!   assert (size (v), [0 0]);
%!   assert ({class(v), s, kernel_error()}, {"double", 0, false});
%!   assert (bnGetMsg (1), zeros (0, 0));
%!   assert (waiting (1, 1), 1);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## a frame without a MATLAB value gives [] and is freed
%! blk = wired_net (3);
%! bound_kernel (1, 3);
%! unwind_protect
%!   deliver (1, 3);
%!   deliver (1, 3, "next", -1);
%!   [v, s] = bnGetMsg ();
%!   assert ({v, s}, {zeros(0, 0), 0});
%!   [v, s] = bnGetMsg ();
%!   assert ({v, s}, {"next", -1});
%!   assert (kernel_error (), false);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## the value handed out is the caller's own
%! blk = wired_net (2);
%! bound_kernel (1, 1);
%! unwind_protect
%!   x = struct ("k", {1, "two"});
%!   deliver (1, 1, x);
%!   v = bnGetMsg ();
%!   v(1).k = 5;
%!   assert (x(1).k, 1);
%!   assert (waiting (1, 1), 0);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## argument errors: a report and no result
%! blk = wired_net (2);
%! bound_kernel (1, 1);
%! unwind_protect
%!   deliver (1, 1, "kept");
%!   usage = "bnGetMsg: Wrong number of input arguments!\nUsage: bnGetMsg or\n       bnGetMsg(network)";
%!   cases = {
%!     {1, 2},     usage
%!     {1, 2, 3},  usage
%!     {"1"},      "bnGetMsg: network must be an integer scalar"
%!     {[1 1]},    "bnGetMsg: network must be an integer scalar"
%!     {1i},       "bnGetMsg: network must be an integer scalar"
%!     {[]},       "bnGetMsg: network must be an integer scalar"
%!   };
%!   for k = 1:rows (cases)
%!     kernel_standin ("set", "error", 0);
%!     args = cases{k, 1};
%!     assert (evalc ("bnGetMsg (args{:})"), ["??? " cases{k, 2} "\n\n"]);
%!     assert (kernel_error (), true);
%!     assert (result (args{:}), false);
%!   endfor
%!   assert (waiting (1, 1), 1);
%!   assert (result (1), true);
%!   assert (waiting (1, 1), 0);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## no interface for the network: a report, and still [] and 0
%! blk = wired_net (2, 2);
%! bound_kernel (2, 1);
%! unwind_protect
%!   deliver (2, 1, "on 2");
%!   out = evalc ("[v, s] = bnGetMsg ();");
%!   assert (out, "??? bnGetMsg: Network #1 not present!\n\n");
%!   assert ({v, s, kernel_error()}, {zeros(0, 0), 0, true});
%!   assert (evalc ("v = bnGetMsg (3);"), "??? bnGetMsg: Network #3 not present!\n\n");
%!   assert (v, zeros (0, 0));
%!   assert (bnGetMsg (2), "on 2");
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## of two interfaces on one network the first is used
%! blk = wired_net (3);
%! bound_kernel (1, 3, 1, 1);
%! unwind_protect
%!   deliver (1, 1, "for the second");
%!   deliver (1, 3, "for the first");
%!   assert (bnGetMsg (), "for the first");
%!   assert (bnGetMsg (), zeros (0, 0));
%!   assert (waiting (1, 1), 1);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## an interface the kernel block has not bound, and a node the network does
%! ## not have: error reports with [] and 0, nothing taken
%! blk = wired_net (3);
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   bnInitNetwork (1, 3, "h");
%!   out = evalc ("[v, s] = bnGetMsg ();");
%!   assert (out, "??? bnGetMsg: Network #1 not present!\n\n");
%!   assert ({v, s}, {zeros(0, 0), 0});
%!   kernel_standin ("bind");
%!   deliver (1, 3, "kept", -2);
%!   nwprobe ("nodes", 1, 2);
%!   unwind_protect
%!     kernel_standin ("set", "error", 0);
%!     out = evalc ("[v, s] = bnGetMsg ();");
%!     assert (out, "??? bnGetMsg: node number out of bounds\n\n");
%!     assert ({v, s, kernel_error()}, {zeros(0, 0), 0, true});
%!   unwind_protect_cleanup
%!     nwprobe ("nodes", 1, 3);
%!   end_unwind_protect
%!   [v, s] = bnGetMsg ();
%!   assert ({v, s}, {"kept", -2});
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## without a kernel: the notice only and no result
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! assert (evalc ("bnGetMsg ()"), notice);
%! assert (evalc ("bnGetMsg (1, 2, 3)"), notice);
%! assert (result (), false);
