## bnSendMsg2: queuing a MATLAB value at a node of a running wired block
## without a kernel.

%!function f = pre (node)
%!  f = nwprobe ("queue", 1, node, "preprocQ");
%!endfunction

%!test
%! ## every count but 7 prints the usage and assigns nothing, even before set-up
%! usage = "bnSendMsg2(network, sender, receiver, data, length, priority, trigger)\n";
%! args = {1, 1, 2, 5, 10, 0, 1, 1};
%! for k = [0:6 8]
%!   assert (evalc ("bnSendMsg2 (args{1:k})"), usage);
%! endfor
%! blk = wired_net (3);
%! unwind_protect
%!   for k = [0:6 8]
%!     assert (evalc ("bnSendMsg2 (args{1:k})"), usage);
%!   endfor
%!   assert (numel (pre (1)), 0);
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a zero trigger (0.7 and -0.9 truncate to 0, NaN reads as 0) returns 0 and looks at nothing
%! ## else, not even a missing network
%! blk = wired_net (3);
%! unwind_protect
%!   for trig = {0, 0.7, -0.9, NaN}
%!     out = evalc ("r = bnSendMsg2 (\"x\", {}, [], 5, \"len\", [1 2], trig{1});");
%!     assert (out, "");
%!     assert (r, 0);
%!     out = evalc ("r = bnSendMsg2 (7, 9, -4, 5, 0, 1i, trig{1});");
%!     assert (out, "");
%!     assert (r, 0);
%!     assert (bnSendMsg2 (1, 1, 2, 5, 10, 0, trig{1}), 0);
%!   endfor
%!   assert (numel (pre (1)), 0);
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## argument tests in their order; each prints its notice, assigns nothing and
%! ## queues nothing
%! blk = wired_net (3);
%! unwind_protect
%!   cases = {
%!     {1, 1, 2, 5, 10, 0, "1"},      "bnSendMsg: trigger must be a number.\n"
%!     {1, 1, 2, 5, 10, 0, [1 1]},    "bnSendMsg: trigger must be a number.\n"
%!     {1, 1, 2, 5, 10, 0, 1+1i},     "bnSendMsg: trigger must be a number.\n"
%!     {1, 1, 2, 5, 10, 0, int8(1)},  "bnSendMsg: trigger must be a number.\n"
%!     {"1", 1, 2, 5, 10, 0, 1},      "bnSendMsg: network must be a number.\n"
%!     {[1; 1], 1, 2, 5, 10, 0, 1},   "bnSendMsg: network must be a number.\n"
%!     {7, "x", "y", 5, "z", 0, 1},   "_nwsys_7 not found!\n"
%!     {1, [1 2], 2, 5, 10, 0, 1},    "bnSendMsg: sender must be a number.\n"
%!     {1, 1i, 2, 5, 10, 0, 1},       "bnSendMsg: sender must be a number.\n"
%!     {1, 4, "y", 5, 10, 0, 1},      "sender number out of bounds.\n"
%!     {1, 1, [], 5, 10, 0, 1},       "bnSendMsg: receiver must be a number.\n"
%!     {1, 1, true, 5, 10, 0, 1},     "bnSendMsg: receiver must be a number.\n"
%!     {1, 1, 4, 5, "z", 0, 1},       "receiver number out of bounds.\n"
%!     {1, 1, 2, 5, single(10), 0, 1},"bnSendMsg: length must be a number.\n"
%!     {1, 1, 2, 5, 0.5, "p", 1},     "length must be a positive number.\n"
%!     {1, 1, 2, 5, -3, 0, 1},        "length must be a positive number.\n"
%!     {1, 1, 2, 5, NaN, 0, 1},       "length must be a positive number.\n"
%!     {1, 1, 2, 5, 10, "p", 1},      "bnSendMsg: priority must be a number.\n"
%!     {1, 1, 2, 5, 10, [], 1},       "bnSendMsg: priority must be a number.\n"
%!   };
%!   for k = 1:rows (cases)
%!     args = cases{k, 1};
%!     assert (evalc ("bnSendMsg2 (args{:})"), cases{k, 2});
%!   endfor
%!   for node = 1:3
%!     assert (numel (pre (node)), 0);
%!   endfor
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bounds on 3 nodes: senders 1 to 3 and receivers 0 to 3 (after truncation)
%! blk = wired_net (3);
%! unwind_protect
%!   cases = {
%!     0,    2,    "sender number out of bounds.\n"
%!     4,    2,    "sender number out of bounds.\n"
%!     0.9,  2,    "sender number out of bounds.\n"
%!     -1,   2,    "sender number out of bounds.\n"
%!     Inf,  2,    "sender number out of bounds.\n"
%!     NaN,  2,    "sender number out of bounds.\n"
%!     1,    -1,   "receiver number out of bounds.\n"
%!     1,    4,    "receiver number out of bounds.\n"
%!     1,    -Inf, "receiver number out of bounds.\n"
%!     1,    1e10, "receiver number out of bounds.\n"
%!   };
%!   for k = 1:rows (cases)
%!     assert (evalc ("bnSendMsg2 (1, cases{k, 1}, cases{k, 2}, 5, 10, 0, 1)"), cases{k, 3});
%!   endfor
%!   ## accepted: [sender receiver] given -> queued frame's [sender receiver]
%!   ok = [1 0 0 -1; 1 3 0 2; 3 1 2 0; 3 3 2 2; 2 2 1 1; 3.9 3.9 2 2; 1 -0.5 0 -1];
%!   for k = 1:rows (ok)
%!     assert (bnSendMsg2 (1, ok(k, 1), ok(k, 2), k, 10, 0, 1), 1);
%!     s = fix (ok(k, 1));
%!     f = pre (s);
%!     assert ([f(end).sender f(end).receiver f(end).data], [ok(k, 3) ok(k, 4) k]);
%!   endfor
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the frame: length truncated, priority as given, collided 0, signal
%! ## strength 0, FIFO order at the sender
%! blk = wired_net (3);
%! unwind_protect
%!   bnSendMsg2 (1, 2, 1, "first", 10.9, 2.5, 1);
%!   bnSendMsg2 (1, 2, 3, "second", 1, -1e15, 2);
%!   bnSendMsg2 (1, 2, 0, "third", 3e9, -7.25, -1);
%!   f = pre (2);
%!   assert ({f.data}, {"first", "second", "third"});
%!   assert ([f.receiver], [0 2 -1]);
%!   assert ([f.sender], [1 1 1]);
%!   assert ([f.length], [10 1 2147483647]);
%!   assert ([f.priority], [2.5 -1e15 -7.25]);
%!   assert ([f.collided f.signalStrength], zeros (1, 6));
%!   assert ([f.hasData], [1 1 1]);
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## time stamp: the network's time plus the sender's pre-delay
%! blk = wired_net (3);
%! unwind_protect
%!   sfun_outputs (blk, 2.0);
%!   nwprobe ("set", 1, 2, "predelay", 0.01);
%!   bnSendMsg2 (1, 2, 1, 5, 10, 0, 1);
%!   bnSendMsg2 (1, 1, 2, 5, 10, 0, 1);
%!   f2 = pre (2);
%!   f1 = pre (1);
%!   assert (f2.timestamp, 2.01, eps);
%!   assert (f1.timestamp, 2.0);
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the value travels as a copy taken at send time, class and shape intact
%! blk = wired_net (3);
%! unwind_protect
%!   x = struct ("a", {1, "two"}, "b", {{3}, int16([4 5])});
%!   vals = {pi, magic(4), x, "text", {1, "c"}, int32([-1 2]), true, [], 1+2i, single(3), zeros(0, 3)};
%!   for k = 1:numel (vals)
%!     bnSendMsg2 (1, 1, 2, vals{k}, 10, 0, 1);
%!   endfor
%!   bnSendMsg2 (1, 1, 2, x, 10, 0, 1);
%!   x(1).a = 99;
%!   f = pre (1);
%!   for k = 1:numel (vals)
%!     assert (f(k).data, vals{k});
%!     assert (class (f(k).data), class (vals{k}));
%!     assert (size (f(k).data), size (vals{k}));
%!   endfor
%!   assert (f(end).data(1).a, 1);
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the result: 1 when the block last sampled 0 at the sender's input, else 0;
%! ## the command itself changes no trigger
%! blk = wired_net (3);
%! unwind_protect
%!   assert (bnSendMsg2 (1, 1, 2, 5, 10, 0, 1), 1);
%!   assert (bnSendMsg2 (1, 1, 2, 5, 10, 0, 1), 1);
%!   sfun_zc (blk, 0, [1 0.5 0]);
%!   assert (bnSendMsg2 (1, 1, 2, 5, 10, 0, 1), 0);
%!   assert (bnSendMsg2 (1, 1, 2, 5, 10, 0, 1), 0);
%!   assert (bnSendMsg2 (1, 2, 1, 5, 10, 0, 1), 0);
%!   assert (bnSendMsg2 (1, 3, 1, 5, 10, 0, 1), 1);
%!   sfun_zc (blk, 0, [0 0 1e-300]);
%!   assert (bnSendMsg2 (1, 1, 2, 5, 10, 0, 1), 1);
%!   assert (bnSendMsg2 (1, 3, 1, 5, 10, 0, 1), 0);
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the network is reachable only from set-up to termination, and only the
%! ## one with the given number
%! msg = "_nwsys_3 not found!\n";
%! assert (evalc ("bnSendMsg2 (3, 1, 2, 5, 10, 0, 1)"), msg);
%! try
%!   sfun_start ("bnnetwork", {1, 3, 2, 0, 0, 0, [], 0, [], 0, 0, 0});
%! catch
%! end_try_catch
%! assert (evalc ("bnSendMsg2 (3, 1, 2, 5, 10, 0, 1)"), msg);
%! blk3 = wired_net (2, 3);
%! blk1 = wired_net (4, 1);
%! unwind_protect
%!   assert (evalc ("bnSendMsg2 (3, 3, 2, 5, 10, 0, 1)"), "sender number out of bounds.\n");
%!   assert (bnSendMsg2 (3, 2, 1, "to 3", 10, 0, 1), 1);
%!   assert (bnSendMsg2 (1, 3, 1, "to 1", 10, 0, 1), 1);
%!   assert (evalc ("bnSendMsg2 (2, 1, 2, 5, 10, 0, 1)"), "_nwsys_2 not found!\n");
%!   assert (nwprobe ("queue", 3, 2, "preprocQ").data, "to 3");
%!   assert (nwprobe ("queue", 1, 3, "preprocQ").data, "to 1");
%! unwind_protect_cleanup
%!   sfun_terminate (blk3);
%!   sfun_terminate (blk1);
%! end_unwind_protect
%! assert (evalc ("bnSendMsg2 (3, 1, 2, 5, 10, 0, 1)"), msg);
%! assert (evalc ("bnSendMsg2 (1, 1, 2, 5, 10, 0, 1)"), "_nwsys_1 not found!\n");
%! assert_no_live_records ();

%!test
%! ## a global of that name that no block published is no network
%! global _nwsys_9
%! unwind_protect
%!   for v = {[], 5, -1, 0, "text", [1 2], 1e-300, NaN}
%!     _nwsys_9 = v{1};
%!     assert (evalc ("bnSendMsg2 (9, 1, 2, 5, 10, 0, 1)"), "_nwsys_9 not found!\n");
%!   endfor
%! unwind_protect_cleanup
%!   clear -global _nwsys_9
%! end_unwind_protect
