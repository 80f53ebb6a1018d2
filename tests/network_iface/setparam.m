## bnSetNetworkParameter: the node's values on a bound interface, the
## interface's own while unbound, and the argument checks.

%!function n = iface (k)
%!  h = kernel_standin ("state").handlers;
%!  n = h(k).network;
%!endfunction

%!test
%! ## a bound interface: the node takes the values, power from dBm to W;
%! ## no value is range-tested and the last one stays
%! blk1 = wired_net (4, 1);
%! blk2 = wired_net (3, 2);
%! bound_kernel (1, 2, 2, 3);
%! unwind_protect
%!   cases = {
%!     {"transmitpower", 0},        "transmitpower", 0.001
%!     {"transmitpower", 20},       "transmitpower", 0.1
%!     {"transmitpower", -30},      "transmitpower", 1e-6
%!     {"transmitpower", [10 99]},  "transmitpower", 0.01
%!     {"predelay", -0.5},          "predelay", -0.5
%!     {"predelay", 0.01},          "predelay", 0.01
%!     {"postdelay", 2 + 3i},       "postdelay", 2
%!     {1.9, "postdelay", 0.25},    "postdelay", 0.25
%!   };
%!   for k = 1:rows (cases)
%!     args = cases{k, 1};
%!     assert (evalc ("bnSetNetworkParameter (args{:})"), "");
%!     n = iface (1);
%!     assert (n.node.(cases{k, 2}), cases{k, 3}, 1e-18);
%!   endfor
%!   assert ([n.node.transmitpower n.node.predelay n.node.postdelay], [0.01 0.01 0.25], 1e-18);
%!   assert ([n.transmitpower n.predelay n.postdelay], repmat (-1e15, 1, 3));
%!   ## network 2.6 addresses network 2; network 1 is left alone
%!   bnSetNetworkParameter (2.6, "predelay", 3);
%!   bnSetNetworkParameter ([2 1], "transmitpower", [30 0]);
%!   assert ([iface(2).node.predelay iface(2).node.transmitpower], [3 1]);
%!   assert (iface (1).node.predelay, 0.01);
%!   ## the next frame sent is stamped with the new pre-delay
%!   kernel_standin ("set", "time", 1.0);
%!   bnSendMsg (1, "x", 10);
%!   assert (nwprobe ("queue", 1, 2, "preprocQ").timestamp, 1.01, 1e-15);
%!   assert (kernel_error (), false);
%! unwind_protect_cleanup
%!   tear_down (blk1, blk2);
%! end_unwind_protect

%!test
%! ## an unbound interface keeps the values for the kernel block; the node
%! ## is left alone until the binding applies them
%! blk = wired_net (4);
%! k1 = kernel_standin ("create");
%! bnCreateInterruptHandler ("g", 1, "sin");
%! bnInitNetwork (1, 2, "g");
%! kernel_standin ("bind");
%! k2 = kernel_standin ("create");
%! unwind_protect
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   bnInitNetwork (1, 2, "h");
%!   bnSetNetworkParameter ("predelay", 0.01);
%!   bnSetNetworkParameter (1, "transmitpower", 20);
%!   n = iface (1);
%!   assert ({n.bound, n.transmitpower, n.predelay, n.postdelay}, {false, 0.1, 0.01, -1e15}, 1e-18);
%!   kernel_standin ("select", k1);
%!   assert (iface (1).node.predelay, 0);
%!   kernel_standin ("select", k2);
%!   kernel_standin ("bind");
%!   n = iface (1);
%!   assert ([n.node.predelay n.node.transmitpower n.node.postdelay], [0.01 0.1 0], 1e-18);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## unknown parameters are a notice only: other letter case, a trailing
%! ## blank, the empty text; the text is read as its first 99 characters
%! blk = wired_net (4);
%! bound_kernel (1, 1);
%! unwind_protect
%!   long = repmat ("p", 1, 120);
%!   for p = {"TransmitPower", "predelay ", "", "postDelay", long, ["pre"; "del"]}
%!     shown = p{1}(:)';
%!     shown = shown(1:min (end, 99));
%!     out = evalc ("bnSetNetworkParameter (p{1}, 5)");
%!     assert (out, sprintf ("Configuration of parameter %s is not implemented\n", shown));
%!   endfor
%!   n = iface (1);
%!   assert ([n.node.predelay n.node.postdelay], [0 0]);
%!   assert (kernel_error (), false);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect

%!test
%! ## refusals: one error report each, nothing stored
%! blk = wired_net (4);
%! bound_kernel (1, 1);
%! unwind_protect
%!   usage = ["bnSetNetworkParameter: Wrong number of input arguments!\n" ...
%!            "Usage: bnSetNetworkParameter(parameter, value) or\n" ...
%!            "       bnSetNetworkParameter(network, parameter, value)"];
%!   both = ["bnSetNetworkParameter: network must be a double\n" ...
%!           "                       value must be a double"];
%!   cases = {
%!     {"predelay"},                  usage
%!     {1, "predelay", 1, 1},         usage
%!     {1, 2},                        "bnSetNetworkParameter: parameter name must be a string"
%!     {{"predelay"}, int8(2)},       "bnSetNetworkParameter: parameter name must be a string"
%!     {1, 2, 3},                     "bnSetNetworkParameter: parameter name must be a string"
%!     {"predelay", int8(1)},         "bnSetNetworkParameter: value must be a double"
%!     {"predelay", "1"},             "bnSetNetworkParameter: value must be a double"
%!     {"predelay", single(1)},       "bnSetNetworkParameter: value must be a double"
%!     {"predelay", []},              "bnSetNetworkParameter: value must be a double"
%!     {"predelay", sparse(1)},       "bnSetNetworkParameter: value must be a double"
%!     {"1", "predelay", 1},          both
%!     {1, "predelay", "x"},          both
%!     {int8(1), "predelay", 1},      both
%!     {[], "predelay", 1},           both
%!     {2, "predelay", 1},            "bnSendMsg: Network #2 not present!"
%!     {0.5, "nosuch", 1},            "bnSendMsg: Network #0 not present!"
%!   };
%!   for k = 1:rows (cases)
%!     kernel_standin ("set", "error", 0);
%!     args = cases{k, 1};
%!     assert (evalc ("bnSetNetworkParameter (args{:})"), ["??? " cases{k, 2} "\n\n"]);
%!     assert (kernel_error (), true);
%!   endfor
%!   n = iface (1);
%!   assert ([n.node.predelay n.node.postdelay n.predelay], [0 0 -1e15]);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect
%! kernel_standin ("create");
%! unwind_protect
%!   assert (evalc ("bnSetNetworkParameter ('predelay', 1)"), "??? bnSendMsg: Network #1 not present!\n\n");
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## without a kernel: the notice only
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! assert (evalc ("bnSetNetworkParameter ('predelay', 1)"), notice);
%! assert (evalc ("bnSetNetworkParameter ()"), notice);

%!test
%! ## a bound node the network does not have: refused, for both commands
%! blk = wired_net (4);
%! bound_kernel (1, 4);
%! unwind_protect
%!   nwprobe ("inject", 1, 4, "preprocQ", 3, 0, 1);
%!   nwprobe ("nodes", 1, 3);
%!   unwind_protect
%!     assert (evalc ("bnSetNetworkParameter ('predelay', 1)"), ...
%!             "??? bnSetNetworkParameter: node number out of bounds\n\n");
%!     out = evalc ("v = bnDiscardUnsentMessages ();");
%!     assert ({out, v}, {"??? bnDiscardUnsentMessages: node number out of bounds\n\n", -1});
%!   unwind_protect_cleanup
%!     nwprobe ("nodes", 1, 4);
%!   end_unwind_protect
%!   n = kernel_standin ("state").handlers.network;
%!   assert ([n.node.predelay numel(nwprobe ("queue", 1, 4, "preprocQ"))], [0 1]);
%! unwind_protect_cleanup
%!   tear_down (blk);
%! end_unwind_protect
