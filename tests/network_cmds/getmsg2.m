## bnGetMsg2: taking delivered frames from a node of a running wired block
## without a kernel.

%!function deliver (node, varargin)
%!  ## a frame in the node's postprocQ, as the engine leaves it
%!  nwprobe ("inject", 1, node, "postprocQ", 0, node - 1, varargin{:});
%!endfunction

%!function n = waiting (node)
%!  n = numel (nwprobe ("queue", 1, node, "postprocQ"));
%!endfunction

%!test
%! ## every count but 3 prints the usage without a line break, assigns nothing
%! usage = "bnGetMsg: Wrong number of input arguments!\nUsage: bnGetMsg(network, receiver, trigger)";
%! for k = [0:2 4]
%!   args = num2cell (ones (1, k));
%!   assert (evalc ("bnGetMsg2 (args{:})"), usage);
%! endfor

%!test
%! ## a zero trigger returns 0 (and no second result) and takes nothing,
%! ## whatever the other arguments
%! blk = wired_net (3);
%! unwind_protect
%!   deliver (2, "kept");
%!   for trig = {0, 0.7, -0.3, NaN}
%!     fail ("[v, s] = bnGetMsg2 (1, 2, trig{1});", "element number 2 undefined");
%!     out = evalc ("v = bnGetMsg2 (\"x\", {}, trig{1});");
%!     assert (out, "");
%!     assert (v, 0);
%!     assert (bnGetMsg2 (9, 9, trig{1}), 0);
%!   endfor
%!   assert (waiting (2), 1);
%!   [v, s] = bnGetMsg2 (1, 2, 1);
%!   assert ({v, s}, {"kept", 0});
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## argument tests in their order; notices end without a line break
%! blk = wired_net (3);
%! unwind_protect
%!   deliver (2, "kept");
%!   cases = {
%!     {1, 2, "1"},          "bnGetMsg: trigger must be an integer scalar"
%!     {1, 2, [1 1]},        "bnGetMsg: trigger must be an integer scalar"
%!     {1, 2, 1i},           "bnGetMsg: trigger must be an integer scalar"
%!     {"1", 2, 1},          "bnGetMsg: network must be an integer scalar"
%!     {[], "2", 1},         "bnGetMsg: network must be an integer scalar"
%!     {1, "2", 1},          "bnGetMsg: receiver must be an integer scalar"
%!     {1, int32(2), 1},     "bnGetMsg: receiver must be an integer scalar"
%!     {1, 0, 1},            "receiver number out of bounds.\n"
%!     {1, 4, 1},            "receiver number out of bounds.\n"
%!     {1, 0.99, 1},         "receiver number out of bounds.\n"
%!     {1, NaN, 1},          "receiver number out of bounds.\n"
%!     {7, 2, 1},            "_nwsys_7 not found!\n"
%!     {7, 0, 1},            "_nwsys_7 not found!\n"
%!     {1.9, 1, 1},          ""
%!   };
%!   for k = 1:rows (cases)
%!     args = cases{k, 1};
%!     assert (evalc ("bnGetMsg2 (args{:})"), cases{k, 2});
%!   endfor
%!   assert (waiting (2), 1);
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## oldest frame first, with its signal strength; an empty queue prints
%! ## nothing and assigns no value
%! blk = wired_net (3);
%! unwind_protect
%!   deliver (3, magic(3), -60);
%!   deliver (3, struct ("k", {1, 2}), 0);
%!   deliver (1, "other node");
%!   [v, s] = bnGetMsg2 (1, 3, 1);
%!   assert ({v, s}, {magic(3), -60});
%!   v = bnGetMsg2 (1, 3.7, 1);
%!   assert (v, struct ("k", {1, 2}));
%!   out = evalc ("bnGetMsg2 (1, 3, 1)");
%!   assert (out, "");
%!   fail ("v = bnGetMsg2 (1, 3, 1);", "undefined");
%!   fail ("[v, s] = bnGetMsg2 (1, 3, 1);", "undefined");
%!   assert (waiting (1), 1);
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a frame without a MATLAB value gives the empty 0-by-0 double and is freed
%! blk = wired_net (2);
%! unwind_protect
%!   deliver (2);
%!   deliver (2, "after");
%!   [v, s] = bnGetMsg2 (1, 2, 1);
%!   assert (v, zeros (0, 0));
%!   assert (class (v), "double");
%!   assert (s, 0);
%!   assert (bnGetMsg2 (1, 2, 1), "after");
%!   assert (waiting (2), 0);
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the value handed out is the caller's own: taking it frees the frame's copy
%! blk = wired_net (2);
%! unwind_protect
%!   x = {1, "two", int8([3 4])};
%!   deliver (1, x);
%!   v = bnGetMsg2 (1, 1, 1);
%!   v{1} = 100;
%!   assert (x{1}, 1);
%!   assert (waiting (1), 0);
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## before set-up and after termination the network is not found; frames
%! ## left in the queues go with the block
%! assert (evalc ("bnGetMsg2 (1, 1, 1)"), "_nwsys_1 not found!\n");
%! blk = wired_net (2);
%! deliver (1, "never taken");
%! sfun_terminate (blk);
%! assert (evalc ("bnGetMsg2 (1, 1, 1)"), "_nwsys_1 not found!\n");
%! assert_no_live_records ();

%!test
%! ## a global of that name that no block published is no network
%! global _nwsys_4
%! unwind_protect
%!   for v = {[], 3, "text", zeros(2, 2), 2+2i}
%!     _nwsys_4 = v{1};
%!     assert (evalc ("bnGetMsg2 (4, 1, 1)"), "_nwsys_4 not found!\n");
%!   endfor
%! unwind_protect_cleanup
%!   clear -global _nwsys_4
%! end_unwind_protect

%!test
%! ## kept values holding sparse arrays come back whole (the host's own
%! ## duplicate of such a value overruns its buffers)
%! blk = wired_net (2);
%! unwind_protect
%!   vals = {sparse([1 0 2]), speye(50), sparse([1i 0; 0 2]), {1, sparse(3, 3)}, ...
%!           struct("a", {sparse([0 5]), 2})};
%!   for k = 1:numel (vals)
%!     deliver (2, vals{k});
%!     assert (bnGetMsg2 (1, 2, 1), vals{k});
%!   endfor
%! unwind_protect_cleanup
%!   sfun_terminate (blk);
%! end_unwind_protect
%! assert_no_live_records ();
