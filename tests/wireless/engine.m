## The wireless transmission engine: collisions, retries, broadcast,
## post-delay and the per-node outputs.

%!function p = wl (varargin)
%!  ## WLAN network 1 of 3 nodes at 1000 units/s, 20 dBm, threshold -80 dBm,
%!  ## exponent 2, no retries, ACK time-out 1 ms; pairs set parameter k to v.
%!  p = {1, 1, 3, 1000, 0, 20, -80, 2, "off", "", 0.001, 0, 0};
%!  for k = 1:2:numel (varargin)
%!    p{varargin{k}} = varargin{k+1};
%!  endfor
%!endfunction

%!function s = slow_receiver (t, s)
%!  if (t == 0)
%!    wireless_probe ("set", s.n, 2, "postdelay", 0.05);
%!  endif
%!endfunction

%!test
%! ## two frames to node 2 started at one instant: the capture rule (error
%! ## coding repairs every bit error here)
%! cases = {[0 20 10; 0 0 0], [];        # equally strong at node 2: both lost
%!          [0 0 10; 10 -10 0], [];      # the same off the line
%!          [0 15 10; 0 0 0], [2];       # node 1 nearer: only its frame arrives
%!          [5 -20 10; 0 0 0], [1]};     # node 0 nearer
%! for k = 1:rows (cases)
%!   [~, s] = wireless_run (wl (13, 1), [0.01 0 2 10; 0.01 1 2 10], 0.1, cases{k,1});
%!   assert (s.got(:, 3)', reshape (cases{k,2}, 1, []));
%!   assert (s.log(end).preprocQ, [0 0 0]);
%! endfor
%! assert_no_live_records ();

%!test
%! ## a frame to its own node collides and is retried up to the limit
%! [~, s] = wireless_run (wl (12, 3), [0.01 0 0 10], 1, zeros (2, 3));
%! assert (size (s.got), [0 4]);
%! assert (unique ([s.log.retries]), [0 1 2 3]);
%! assert ({s.log(end).preprocQ, s.log(end).state}, {[0 0 0], [0 0 0]});
%! assert_no_live_records ();

%!test
%! ## a retried frame waits out the ACK time-out and its backoff, then arrives
%! [tr, s] = wireless_run (wl (12, 1, 11, 0.2, 7, -40), [0.01 0 1 10], 1, [0 40 0; 0 0 5000]);
%! assert (s.got(:, 2:3), [1 1]);
%! ## frames of node 1 to 2 fail (out of range); node 0's frame is unhurt
%! [~, s] = wireless_run (wl (12, 1, 7, -40), [0.01 1 2 10; 0.5 0 1 10], 1, [0 40 0; 0 0 5000]);
%! assert (s.got(:, 2:3), [1 2]);
%! assert (max ([s.log.retries]), 1);

%!test
%! ## broadcast: one copy per other node, each with its own data and strength
%! [~, s] = wireless_run (wl (), [0.01 1 -1 10], 0.1, [0 9 19; 0 0 0]);
%! assert (sortrows (s.got(:, 2:4)), [0 1 20 - 20*log10(10); 2 1 20 - 20*log10(11)], 1e-9);
%! assert (s.log(end).totalPower, 8.9e-14 * [1 1 1], 1e-17);
%! ## two nodes, broadcast from the last: one copy, the levels cleared after it
%! [~, s] = wireless_run (wl (3, 2), [0.01 1 -1 10], 0.1, [0 9; 0 0]);
%! assert (s.got(:, 2:3), [0 1]);
%! assert (s.log(end).totalPower, 8.9e-14 * [1 1], 1e-17);
%! ## a failed copy is dropped at once whatever the retry limit
%! [~, s] = wireless_run (wl (12, 5, 7, -40), [0.01 0 -1 10], 0.5, [0 9 5000; 0 0 0]);
%! assert (s.got(:, 2:3), [1 1]);
%! assert ({max([s.log.retries]), s.log(end).state, s.log(end).preprocQ}, {0, [0 0 0], [0 0 0]});
%! assert_no_live_records ();

%!test
%! ## a lone node's broadcast reaches nobody and ends its transmission at once
%! [tr, s] = wireless_run (wl (3, 1), [0.01 0 -1 10; 0.02 0 0 10], 0.1, [0; 0]);
%! assert (s.log(end).totalPower, 8.9e-14, 1e-17);
%! assert (tr.y{1}{2}(end), 1);

%!test
%! ## the receiver's post-delay counts from the arrival
%! [~, s] = wireless_run (wl (), [0.01 0 2 10], 0.2, [0 1 2; 0 0 0], @slow_receiver);
%! assert (s.got(:, 1:3), [0.07 2 1], 1e-9);
%! assert_no_live_records ();

%!test
%! ## status and power outputs: sending, waiting and idle
%! [tr, s] = wireless_run (wl (), [0.01 0 1 10; 0.011 2 1 10], 0.1, [0 1 2; 0 0 0]);
%! st = tr.y{1}{2};
%! pw = tr.y{1}{3};
%! at = @(t) find (tr.t <= t, 1, "last");
%! assert (st(at(0.015), :), [1.5 2 3.25]);
%! assert (pw(at(0.015), :), [0.1 0 0]);
%! assert (st(end, :), [1 2 3]);
%! assert (pw(end, :), [0 0 0]);
%! assert (s.got(:, 3)', [1 2]);

%!test
%! ## a protocol that is not implemented puts nothing on the medium
%! out = evalc ("[tr, s] = wireless_run (wl (1, 4), [0.01 0 1 10], 0.1, zeros (2, 3));");
%! assert (strncmp (out, "Protocol not implemented!\n", 26));
%! assert (numel (strfind (out, "Protocol not implemented!\n")) >= 2);
%! assert ({s.log(end).preprocQ, size(s.got, 1)}, {[1 0 0], 0});
%! assert_no_live_records ();
