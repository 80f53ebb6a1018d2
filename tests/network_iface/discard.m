## bnDiscardUnsentMessages: which of the node's frames go, by protocol and by
## what is on the medium, and its result.

%!function n = frames (node, q)
%!  n = numel (nwprobe ("queue", 1, node, q));
%!endfunction

%!function fill (node, npre, ninput)
%!  ## frames of node (from 1) with data, waiting and queued for the medium
%!  for k = 1:npre
%!    nwprobe ("inject", 1, node, "preprocQ", node - 1, 0, {k, sparse(k)});
%!  endfor
%!  for k = 1:ninput
%!    nwprobe ("inject", 1, node, "inputQ", node - 1, 0, 10 * k);
%!  endfor
%!endfunction

%!test
%! ## the head of inputQ stays only while this node transmits it: on a shared
%! ## medium when the network names it as sender, on its own link when its
%! ## state is sending
%! blk = wired_net (4);
%! bound_kernel (1, 2);
%! unwind_protect
%!   ## type, sending, state of node 2, discarded, left in inputQ
%!   cases = [
%!     0  1 0  4 1
%!     0  0 1  5 0
%!     0 -1 1  5 0
%!     1  1 0  4 1
%!     2  1 0  4 1
%!     4  1 0  4 1
%!     4  2 1  5 0
%!     3 -1 1  4 1
%!     3  1 0  5 0
%!     5 -1 1  4 1
%!     5  1 2  5 0
%!     6  1 1  2 3
%!     7 -1 0  2 3
%!     8  1 1  2 3
%!    -1  1 1  2 3
%!   ];
%!   for k = 1:rows (cases)
%!     c = cases(k, :);
%!     fill (2, 2, 3);
%!     oldtype = ifaceprobe ("type", 1, c(1));
%!     ifaceprobe ("sending", 1, c(2));
%!     ifaceprobe ("state", 1, 2, c(3));
%!     out = evalc ("n = bnDiscardUnsentMessages ();");
%!     ifaceprobe ("type", 1, oldtype);
%!     ifaceprobe ("sending", 1, -1);
%!     ifaceprobe ("state", 1, 2, 0);
%!     left = nwprobe ("queue", 1, 2, "inputQ");
%!     assert ({out, n, frames(2, "preprocQ"), numel(left)}, {"", c(4), 0, c(5)});
%!     if (c(5) == 1)
%!       assert (left.data, 10);
%!     endif
%!     bnDiscardUnsentMessages ();
%!   endfor
%!   assert (kernel_error (), false);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## other nodes' frames and the node's other queues stay; empty queues give 0
%! blk = wired_net (4);
%! bound_kernel (1, 2);
%! unwind_protect
%!   fill (1, 1, 2);
%!   fill (3, 2, 1);
%!   for q = {"outputQ", "postprocQ", "switchQ"}
%!     nwprobe ("inject", 1, 2, q{1}, 0, 1, q{1});
%!   endfor
%!   fill (2, 1, 1);
%!   ifaceprobe ("sending", 1, 0);
%!   assert (bnDiscardUnsentMessages (1), 2);
%!   ifaceprobe ("sending", 1, -1);
%!   assert ([frames(1, "preprocQ") frames(1, "inputQ") frames(3, "preprocQ") frames(3, "inputQ")], ...
%!           [1 2 2 1]);
%!   for q = {"outputQ", "postprocQ", "switchQ"}
%!     assert (nwprobe ("queue", 1, 2, q{1}).data, q{1});
%!   endfor
%!   out = evalc ("n = bnDiscardUnsentMessages (1.9);");
%!   assert ({out, n, kernel_error()}, {"", 0, false});
%!   ## a single frame on the medium stays and counts nothing
%!   fill (2, 0, 1);
%!   ifaceprobe ("sending", 1, 1);
%!   assert (bnDiscardUnsentMessages (), 0);
%!   ifaceprobe ("sending", 1, -1);
%!   assert (frames (2, "inputQ"), 1);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## the interface of the network given, the first of several on it
%! blk1 = wired_net (4, 1);
%! blk2 = wired_net (3, 2);
%! bound_kernel (2, 3, 1, 4, 2, 1);
%! unwind_protect
%!   nwprobe ("inject", 2, 3, "preprocQ", 2, 0, 1);
%!   nwprobe ("inject", 2, 1, "preprocQ", 0, 1, 1);
%!   nwprobe ("inject", 1, 4, "inputQ", 3, 1, 1);
%!   assert (bnDiscardUnsentMessages (2.7), 1);
%!   assert (numel (nwprobe ("queue", 2, 1, "preprocQ")), 1);
%!   assert (bnDiscardUnsentMessages (), 1);
%! unwind_protect_cleanup
%!   tear_down (blk1, blk2);
%! end_unwind_protect

%!test
%! ## failures: no interface gives -1 after the report; bad arguments give
%! ## no result at all
%! blk = wired_net (4);
%! kernel_standin ("create");
%! unwind_protect
%!   usage = ["bnDiscardUnsentMessages: Wrong number of input arguments!\n" ...
%!            "Usage: bnDiscardUnsentMessages() or\n" ...
%!            "       bnDiscardUnsentMessages(network)"];
%!   cases = {
%!     {},             "bnDiscardUnsentMessages: Network not present!", -1
%!     {1},            "bnSendMsg: Network #1 not present!", -1
%!     {-2.5},         "bnSendMsg: Network #-2 not present!", -1
%!     {1, 2},         usage, "none"
%!     {[1 2]},        "bnSendMsg: network must be a number", "none"
%!     {"1"},          "bnSendMsg: network must be a number", "none"
%!     {1i},           "bnSendMsg: network must be a number", "none"
%!     {int8(1)},      "bnSendMsg: network must be a number", "none"
%!   };
%!   for k = 1:rows (cases)
%!     kernel_standin ("set", "error", 0);
%!     args = cases{k, 1};
%!     v = "none";
%!     out = evalc ("v = bnDiscardUnsentMessages (args{:});", "");
%!     assert ({out, v, kernel_error()}, {["??? " cases{k, 2} "\n\n"], cases{k, 3}, true});
%!   endfor
%!   ## an interface the kernel block has not bound yet: nothing is followed
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   bnInitNetwork (1, 2, "h");
%!   nwprobe ("inject", 1, 2, "preprocQ", 1, 0, 1);
%!   out = evalc ("v = bnDiscardUnsentMessages ();");
%!   assert ({out, v}, {"??? bnSendMsg: Network #1 not present!\n\n", -1});
%!   assert (frames (2, "preprocQ"), 1);
%!   kernel_standin ("bind");
%!   assert (bnDiscardUnsentMessages (), 1);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## frames sent by the kernel and moved on by the engine: those still
%! ## waiting go, the one on the medium stays and is delivered
%! blk = wired_net (4);
%! bound_kernel (1, 2);
%! unwind_protect
%!   for k = 1:3
%!     bnSendMsg (1, k, 1000);
%!   endfor
%!   nwprobe ("set", 1, 2, "predelay", 5);
%!   bnSendMsg (1, 4, 1000);
%!   nwprobe ("set", 1, 2, "predelay", 0);
%!   trig = kernel_standin ("state").sendTriggers;
%!   sfun_zc (blk, 0, [0 trig 0 0]);
%!   sfun_outputs (blk, 0);
%!   assert ([frames(2, "preprocQ") frames(2, "inputQ")], [1 3]);
%!   assert (bnDiscardUnsentMessages (), 3);
%!   assert (nwprobe ("queue", 1, 2, "inputQ").data, 1);
%!   sfun_zc (blk, 1.5, [0 trig 0 0]);
%!   sfun_outputs (blk, 1.5);
%!   got = nwprobe ("queue", 1, 1, "postprocQ");
%!   assert ({got.data}, {1});
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## without a kernel: the notice only
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! assert (evalc ("bnDiscardUnsentMessages ()"), notice);
%! assert (evalc ("bnDiscardUnsentMessages (1, 2, 3)"), notice);
%! assert_no_live_records ();
