## bnSendMsg: sending a MATLAB value from a kernel over a wired block.

%!function f = pre (node, n)
%!  if (nargin < 2)
%!    n = 1;
%!  endif
%!  f = nwprobe ("queue", n, node, "preprocQ");
%!endfunction

%!function t = trig ()
%!  t = kernel_standin ("state").sendTriggers;
%!endfunction

%!test
%! ## receivers 0 to 4 on a 4-node network, the kernel's own node included
%! blk = wired_net (4);
%! bound_kernel (1, 2);
%! unwind_protect
%!   for r = [4 0 2 1 3.9]
%!     bnSendMsg (r, r, 10);
%!   endfor
%!   f = pre (2);
%!   assert ([f.receiver], [3 -1 1 0 2]);
%!   assert ([f.sender], [1 1 1 1 1]);
%!   assert ({f.data}, {4, 0, 2, 1, 3.9});
%!   assert (kernel_error (), false);
%!   for r = [5 -1 1e10 -Inf]
%!     assert (evalc ("bnSendMsg (r, 'x', 10)"), "??? bnSendMsg: receiver number out of bounds\n\n");
%!   endfor
%!   assert ([numel(pre (2)) kernel_error()], [5 true]);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## [network receiver]: [2 3] and [2.7 3.9] send on network 2 to node 3;
%! ## a scalar receiver addresses network 1
%! blk1 = wired_net (4, 1);
%! blk2 = wired_net (3, 2);
%! bound_kernel (2, 1, 1, 4);
%! unwind_protect
%!   bnSendMsg ([2 3], "a", 10);
%!   bnSendMsg ([2.7 3.9], "b", 10);
%!   bnSendMsg (3, "c", 10);
%!   f = pre (1, 2);
%!   assert ({f.data}, {"a", "b"});
%!   assert ([f.receiver f.sender], [2 2 0 0]);
%!   f = pre (4, 1);
%!   assert ([f.receiver f.sender], [2 3]);
%!   assert (trig (), [0 1]);
%!   for bad = {[2; 3], [1 2 3], 1i, [1 1i], "2", int8(2), {2}, []}
%!     out = evalc ("bnSendMsg (bad{1}, 'x', 10)");
%!     assert (out, "??? bnSendMsg: receiver must be a number or a vector [network receiver]\n\n");
%!   endfor
%!   assert ([numel(pre (1, 2)) numel(pre (4, 1))], [2 1]);
%!   assert (trig (), [0 1]);
%! unwind_protect_cleanup
%!   tear_down (blk1, blk2);
%! end_unwind_protect

%!test
%! ## priority: by default (and with -1e15) the sender's node index, else the
%! ## value itself
%! blk1 = wired_net (4, 1);
%! blk2 = wired_net (4, 2);
%! bound_kernel (1, 1, 2, 3);
%! unwind_protect
%!   bnSendMsg (2, 0, 10);
%!   bnSendMsg (2, 0, 10, -1e15);
%!   bnSendMsg (2, 0, 10, 2.5);
%!   bnSendMsg (2, 0, 10, -7);
%!   bnSendMsg ([2 1], 0, 10);
%!   bnSendMsg ([2 1], 0, 10, -1e15);
%!   bnSendMsg ([2 1], 0, 10, -1e15 + 1e3);
%!   assert ([pre(1, 1).priority], [0 0 2.5 -7]);
%!   assert ([pre(3, 2).priority], [2 2 -1e15 + 1e3]);
%! unwind_protect_cleanup
%!   tear_down (blk1, blk2);
%! end_unwind_protect

%!test
%! ## length: truncated, not range-tested
%! blk = wired_net (4);
%! bound_kernel (1, 1);
%! unwind_protect
%!   for len = [2.9 0 -3 -0.5 1e12]
%!     bnSendMsg (2, 0, len);
%!   endfor
%!   assert ([pre(1).length], [2 0 -3 0 2147483647]);
%!   assert (kernel_error (), false);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## the time stamp: the kernel's local time plus the sender's pre-delay
%! blk = wired_net (4);
%! bound_kernel (1, 2);
%! unwind_protect
%!   kernel_standin ("set", "clockOffset", 0.5);
%!   kernel_standin ("set", "clockDrift", 2.0);
%!   kernel_standin ("set", "time", 3.0);
%!   nwprobe ("set", 1, 2, "predelay", 0.1);
%!   bnSendMsg (1, 0, 10);
%!   f = pre (2);
%!   assert (f.timestamp, 1.35, 1e-15);
%!   assert (f.collided, 0);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## the send trigger of the interface flips per frame: 0 -> 1 -> 0, and any
%! ## value but 0 gives 0; the other interfaces' elements stay
%! blk1 = wired_net (4, 1);
%! blk2 = wired_net (4, 2);
%! bound_kernel (2, 1, 1, 1);
%! unwind_protect
%!   assert (trig (), [0 0]);
%!   bnSendMsg (2, 0, 10);
%!   assert (trig (), [0 1]);
%!   bnSendMsg (2, 0, 10);
%!   assert (trig (), [0 0]);
%!   bnSendMsg ([2 2], 0, 10);
%!   assert (trig (), [1 0]);
%!   for v = {0.5, -1, 1e-300, 2}
%!     kernel_standin ("set", "sendTriggers", [7 v{1}]);
%!     bnSendMsg (2, 0, 10);
%!     assert (trig (), [7 0]);
%!   endfor
%! unwind_protect_cleanup
%!   tear_down (blk1, blk2);
%! end_unwind_protect

%!test
%! ## a failed send changes neither the trigger nor any queue, and sets the flag;
%! ## the checks come in their order
%! blk = wired_net (4);
%! bound_kernel (1, 1);
%! unwind_protect
%!   usage = ["bnSendMsg: Wrong number of input arguments!\n" ...
%!            "Usage: bnSendMsg(receiver, data, length) or\n" ...
%!            "       bnSendMsg(receiver, data, length, priority) or\n" ...
%!            "       bnSendMsg([network receiver], data, length) or\n" ...
%!            "       bnSendMsg([network receiver], data, length, priority)"];
%!   cases = {
%!     {},                      usage
%!     {2, 0},                  usage
%!     {2, 0, 10, 1, 1},        usage
%!     {"2", 0, "x", "y"},      "bnSendMsg: receiver must be a number or a vector [network receiver]"
%!     {[3 9], 0, "x"},         "bnSendMsg: length must be a number"
%!     {[3 9], 0, [1 2]},       "bnSendMsg: length must be a number"
%!     {[3 9], 0, 10, "p"},     "bnSendMsg: priority must be a number"
%!     {[3 9], 0, 10, [1 2]},   "bnSendMsg: priority must be a number"
%!     {[3 9], 0, 10, 1i},      "bnSendMsg: priority must be a number"
%!     {[3 9], 0, 10},          "bnSendMsg: Network #3 not present!"
%!     {[3 9], 0, 10, -1e15},   "bnSendMsg: Network #3 not present!"
%!     {[3 9], 0, 10, 4},       "bnSendMsg: Network #3 not present!"
%!     {[0 2], 0, 10},          "bnSendMsg: Network #0 not present!"
%!     {[1 9], 0, 10},          "bnSendMsg: receiver number out of bounds"
%!   };
%!   for k = 1:rows (cases)
%!     kernel_standin ("set", "error", 0);
%!     args = cases{k, 1};
%!     assert (evalc ("bnSendMsg (args{:})"), ["??? " cases{k, 2} "\n\n"]);
%!     assert (kernel_error (), true);
%!   endfor
%!   assert (trig (), 0);
%!   for node = 1:4
%!     assert (numel (pre (node)), 0);
%!   endfor
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## the value is copied at send time, whatever its class
%! blk = wired_net (4);
%! bound_kernel (1, 1);
%! unwind_protect
%!   s = struct ("a", {1, [2 3]}, "b", "text");
%!   c = {int16(5), {"nested", true}};
%!   m = magic(4);
%!   bnSendMsg (2, s, 10);
%!   bnSendMsg (2, c, 10);
%!   bnSendMsg (0, m, 10);
%!   s(2).a = 0;
%!   c{1} = "changed";
%!   m(:) = 0;
%!   f = pre (1);
%!   assert (f(1).data, struct ("a", {1, [2 3]}, "b", "text"));
%!   assert (f(2).data, {int16(5), {"nested", true}});
%!   assert (f(3).data, magic(4));
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## of two interfaces on one network the first is used
%! blk = wired_net (4);
%! bound_kernel (1, 3, 1, 1);
%! unwind_protect
%!   bnSendMsg (2, "x", 10);
%!   assert ([numel(pre (3)) numel(pre (1))], [1 0]);
%!   assert (trig (), [1 0]);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## an interface the kernel block has not bound, a kernel without send
%! ## triggers and a node the network does not have: error reports, nothing
%! ## queued
%! blk = wired_net (4);
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   assert (evalc ("bnSendMsg (2, 0, 10)"), "??? bnSendMsg: Network #1 not present!\n\n");
%!   bnInitNetwork (1, 4, "h");
%!   assert (evalc ("bnSendMsg (2, 0, 10)"), "??? bnSendMsg: Network #1 not present!\n\n");
%!   kernel_standin ("bind");
%!   kernel_standin ("set", "sendTriggers", []);
%!   kernel_standin ("set", "error", 0);
%!   assert (evalc ("bnSendMsg (2, 0, 10)"), "??? bnSendMsg: Network #1 not present!\n\n");
%!   assert (kernel_error (), true);
%!   kernel_standin ("set", "sendTriggers", 0);
%!   nwprobe ("nodes", 1, 3);
%!   unwind_protect
%!     kernel_standin ("set", "error", 0);
%!     assert (evalc ("bnSendMsg (2, 0, 10)"), "??? bnSendMsg: node number out of bounds\n\n");
%!     assert (kernel_error (), true);
%!   unwind_protect_cleanup
%!     nwprobe ("nodes", 1, 4);
%!   end_unwind_protect
%!   assert (trig (), 0);
%!   for node = 1:4
%!     assert (numel (pre (node)), 0);
%!   endfor
%!   bnSendMsg (2, 0, 10);
%!   assert ([numel(pre (4)) trig()], [1 1]);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## without a kernel: the notice only, whatever the arguments
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! assert (evalc ("bnSendMsg (2, 0, 10)"), notice);
%! assert (evalc ("bnSendMsg ()"), notice);
%! assert_no_live_records ();
