## An interrupt (Ctrl-C) that comes while the user's path-loss function runs
## for a broadcast goes on to the host, in a fresh interactive Octave as a
## user meets it. The broadcast ends unsent: its sender is idle, its signal
## is off, so the medium is free for the next frame, and no record is left.

%!function files = loss_files ()
%!  ## stop_loss: distance law of exponent 2; call number stop_at raises
%!  ## the interrupt
%!  files = {"stop_loss", {"function P = stop_loss (P, sender, xs, ys, receiver, xr, yr, t)", ...
%!                         "  global calls stop_at", "  calls += 1;", "  if (calls == stop_at)", ...
%!                         "    kill (getpid (), 2);", "    pause (5);", "  endif", ...
%!                         "  P = P / (1 + hypot (xs - xr, ys - yr))^2;", "endfunction"}};
%!endfunction

%!function lines = start (protocol)
%!  ## a block of 3 nodes in a row, 1 m apart; its third path-loss call (the
%!  ## broadcast's, for node 3) raises the interrupt
%!  lines = {"global calls stop_at; calls = 0; stop_at = 3;"
%!           sprintf("p = {%d, 1, 3, 1000, 0, 20, -80, 2, 'on', 'stop_loss', 0.001, 3, 0};", protocol)
%!           "evalc ('b = sfun_start (''bnwnetwork'', p);'); u = {[0 0 0], [0 1 2], [0 0 0]};"
%!           "u{1}(1) = bnSendMsg2 (1, 1, 0, 7, 10, 0, 1);"};
%!endfunction

%!test
%! ## stepped by hand: the node status right after, then a unicast from
%! ## node 2 (whose signal the broadcast would have drowned) to node 3
%! lines = {};
%! for protocol = 1:2
%!   lines = [lines; start(protocol); {
%!     "try, t = 0; while (t < 1), sfun_outputs (b, t); t = min (1, t + sfun_zc (b, t, u{:})); endwhile; printf ('@@ not interrupted\\n'); catch e, printf ('@@ caught %s\\n', e.message); end_try_catch"
%!     "y = sfun_outputs (b, t); printf ('@@ calls %d status %g %g %g power %g %g %g\\n', calls, y{2}, y{3});"
%!     "u{1}(2) = bnSendMsg2 (1, 2, 3, 42, 10, 0, 1); T = t + 1; while (t < T), sfun_outputs (b, t); t = min (T, t + sfun_zc (b, t, u{:})); endwhile;"
%!     "y = sfun_outputs (b, t); printf ('@@ triggers %d %d %d got %d\\n', y{1}, bnGetMsg2 (1, 3, 1));"
%!     "sfun_terminate (b);"}];
%! endfor
%! said = octave_child (loss_files (), lines);
%! assert (said, [repmat({"calls 3 status 1 2 3 power 0 0 0", "triggers 0 0 1 got 42"}, 1, 2), {"no records"}]);

%!test
%! ## in a run: the run ends with its block; a fresh block runs as before
%! lines = {};
%! for protocol = 1:2
%!   lines = [lines; start(protocol); {
%!     "try, sim_blocks (b, 1, @(t, y, s) deal ({u}, s, []), []); printf ('@@ not interrupted\\n'); catch e, printf ('@@ caught %s\\n', e.message); end_try_catch"
%!     "printf ('@@ calls %d count %d published %d\\n', calls, bnwnetwork ('count'), numel (whos ('global', '-regexp', '^_nwsys_')));"
%!     "stop_at = 0; evalc ('b = sfun_start (''bnwnetwork'', p);'); u{1}(1) = bnSendMsg2 (1, 1, 0, 7, 10, 0, 1);"
%!     "tr = sim_blocks (b, 1, @(t, y, s) deal ({u}, s, []), []); printf ('@@ triggers %d %d %d\\n', tr.y{1}{1}(end, :));"}];
%! endfor
%! said = octave_child (loss_files (), lines);
%! assert (said, [repmat({"calls 3 count 0 published 0", "triggers 0 1 1"}, 1, 2), {"no records"}]);
