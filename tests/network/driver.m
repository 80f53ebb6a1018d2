## The block driver sim_blocks running wired networks from plain MATLAB code
## that sends with bnSendMsg2 and reads with bnGetMsg2.

%!function [u, s, tn] = ping_pong (t, y, s)
%!  ## Node 1 sends "hello" to node 3 at 1; node 3 answers "ack" the moment
%!  ## it receives, and node 1 notes the answer.
%!  tn = 1;
%!  if (t == 1 && ! s.sent)
%!    s.u(1) = bnSendMsg2 (1, 1, 3, "hello", 4, 0, 1);
%!    s.sent = true;
%!  endif
%!  for node = [3 1]
%!    if (y{1}{1}(node) != s.seen(node))
%!      s.seen(node) = y{1}{1}(node);
%!      s.got(end+1, :) = {t, node, bnGetMsg2(1, node, 1)};
%!      if (node == 3)
%!        s.u(3) = bnSendMsg2 (1, 3, 1, "ack", 2, 0, 1);
%!      endif
%!    endif
%!  endfor
%!  u = s.u;
%!endfunction

%!test
%! ## messages cross the network from plain code; the reply goes out at the
%! ## instant of the delivery, which the code sees at once
%! blk = sfun_start ("bnnetwork", wired_params ());
%! s0 = struct ("u", [0 0 0], "seen", [0 0 0], "sent", false, "got", {cell(0, 3)});
%! [tr, s] = sim_blocks (blk, 10, @ping_pong, s0);
%! assert (s.got, {5, 3, "hello"; 7, 1, "ack"});
%! assert (tr.t, [0; 1; 1; 5; 5; 7; 10]);
%! assert (tr.u{1}{1}(end, :), [1 0 1]);
%! assert (tr.y{1}{2}([4 5], :), [1 2 3; 1 2 3.5]);
%! assert (tr.state.got, s.got);
%! assert (bnnetwork ("count"), 0);
%! assert_no_live_records ();

%!function [u, s, tn] = two_networks (t, y, s)
%!  ## At 1, node 1 of network 1 and node 2 of network 2 send 3 units.
%!  tn = 1;
%!  if (t == 1 && ! s.sent)
%!    s.u = {[bnSendMsg2(1, 1, 2, 1, 3, 0, 1), 0], [0, bnSendMsg2(2, 2, 1, 2, 3, 0, 1)]};
%!    s.sent = true;
%!  endif
%!  u = s.u;
%!endfunction

%!test
%! ## two wired blocks side by side, each with its own network
%! a = sfun_start ("bnnetwork", wired_params (3, 2));
%! b = sfun_start ("bnnetwork", wired_params (1, 6, 2, 2, 3, 2, 10, 10, 11, 1, 12, 1));
%! [tr, s] = sim_blocks ({a, b}, 10, @two_networks, struct ("u", {{[0 0], [0 0]}}, "sent", false));
%! assert (tr.t, [0; 1; 1; 4; 7; 10]);
%! assert (tr.y{1}{1}(end, :), [0 1]);
%! assert (tr.y{2}{1}(end, :), [1 0]);
%! assert (tr.t(find (diff (tr.y{1}{1}(:, 2))) + 1), 4);
%! assert (tr.t(find (diff (tr.y{2}{1}(:, 1))) + 1), 7);
%! assert (bnnetwork ("count"), 0);
%! assert_no_live_records ();

%!test
%! ## without user code the blocks get zero inputs; the run lands on the stop
%! ## time and on the times the code asks for, ignoring those not ahead
%! blk = sfun_start ("bnnetwork", wired_params ());
%! tr = sim_blocks (blk, 5);
%! assert (tr.t, [0; 5]);
%! assert (tr.u{1}{1}, zeros (2, 3));
%! assert (tr.y{1}, {zeros(2, 3), repmat([1 2 3], 2, 1)});
%! blk = sfun_start ("bnnetwork", wired_params ());
%! times = [2.5 0.5 4];
%! tr = sim_blocks (blk, 5, @(t, y, s) deal ([0 0 0], s, times(find (times > t, 1))), []);
%! assert (tr.t, [0; 2.5; 4; 5]);
%! blk = sfun_start ("bnnetwork", wired_params ());
%! tr = sim_blocks (blk, 0);
%! assert (tr.t, 0);
%! assert_no_live_records ();

%!function [u, s, tn] = fails_at_2 (t, y, s)
%!  tn = 2;
%!  if (t == 2)
%!    error ("user code failed at %g", t);
%!  endif
%!  u = {[0 0 0], [0 0 0]};
%!endfunction

%!test
%! ## an error in the user's code ends the run with that error, and every
%! ## block is terminated
%! a = sfun_start ("bnnetwork", wired_params ());
%! b = sfun_start ("bnnetwork", wired_params (2, 2));
%! wired_probe ("send", 1, 0, 1, 1, 0, 0, {1, "x"});
%! try
%!   sim_blocks ({a, b}, 10, @(t, y, s) fails_at_2 (t, y, s), []);
%!   error ("no error raised");
%! catch err
%!   assert (err.message, "user code failed at 2");
%! end_try_catch
%! assert (bnnetwork ("count"), 0);
%! assert (evalc ("bnSendMsg2 (1, 1, 2, 0, 1, 0, 1);"), "_nwsys_1 not found!\n");
%! assert (evalc ("bnSendMsg2 (2, 1, 2, 0, 1, 0, 1);"), "_nwsys_2 not found!\n");
%! assert_no_live_records ();

%!error <BLOCKS must be a block> sim_blocks (1, 10)
%!test
%! ## a bad argument still terminates the blocks
%! blk = sfun_start ("bnnetwork", wired_params ());
%! try
%!   sim_blocks (blk, -1);
%!   error ("no error raised");
%! catch err
%!   assert (err.message, "sim_blocks: STOPTIME must be a real scalar >= 0");
%! end_try_catch
%! assert (bnnetwork ("count"), 0);
%!error <USERFCN returned inputs for 1 block> sim_blocks ({sfun_start("bnnetwork", {1, 1, 3, 1, 0, 0, [], 0, [], 0, 0, 0}), sfun_start("bnnetwork", {1, 2, 3, 1, 0, 0, [], 0, [], 0, 0, 0})}, 1, @(t, y, s) deal ({[0 0 0]}, s, []), [])

%!test
%! ## a transmission that ends a rounding step after a run is not skipped:
%! ## at rate 1e7 the end of these frames lies below what t = 1000.3 resolves
%! for len = [1000 1007 2000]
%!   [tr, s] = wired_run (wired_params (4, 1e7, 5, 512), [1000.3 0 1 len 0], 2000);
%!   assert (trigger_flips(tr, 1), 1000.3 + len / 1e7, 1e-9);
%! endfor
%! assert_no_live_records ();

%!function [u, s, tn] = asks_once (t, y, s)
%!  ## At 0 the first pass sends and asks to run again at 3; the second pass
%!  ## at 0 (after the send) asks for nothing.
%!  s.calls(end+1) = t;
%!  tn = [];
%!  if (t == 0 && ! s.sent)
%!    s.u(1) = bnSendMsg2 (1, 1, 2, 7, 1, 0, 1);
%!    s.sent = true;
%!    tn = 3;
%!  endif
%!  u = s.u;
%!endfunction

%!test
%! ## a time asked for by any pass at an instant counts
%! blk = sfun_start ("bnnetwork", wired_params (5, 0, 4, 0.5));
%! [~, s] = sim_blocks (blk, 10, @asks_once, struct ("u", [0 0 0], "sent", false, "calls", []));
%! assert (unique (s.calls), [0 2 3 10]);
%! assert_no_live_records ();
