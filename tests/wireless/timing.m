## Event timing and outputs of the wireless block, and the message road with
## the kernel-less commands.

%!function p = wl (varargin)
%!  ## WLAN network 1 of 3 nodes at 1000 units/s, 20 dBm, threshold -80 dBm,
%!  ## exponent 2, no retries; pairs set parameter k to v.
%!  p = {1, 1, 3, 1000, 0, 20, -80, 2, "off", "", 0.001, 0, 0};
%!  for k = 1:2:numel (varargin)
%!    p{varargin{k}} = varargin{k+1};
%!  endfor
%!endfunction

%!function blk = started (p)
%!  evalc ("blk = sfun_start ('bnwnetwork', p);");
%!endfunction

%!test
%! ## every engine run of a protocol that is not implemented prints its
%! ## notice: one run at the first output step, one per changed trigger
%! blk = started (wl (1, 5));
%! z = zeros (1, 3);
%! assert (evalc ("sfun_outputs (blk, 0);"), "Protocol not implemented!\n");
%! assert (evalc ("sfun_outputs (blk, 0.1);"), "");
%! cases = {[0.1 0 0], 0; [0.2000001 0 0], 1; [1 1 0], 2; [1 1 1], 1};
%! for k = 1:rows (cases)
%!   t = 0.1 + k;
%!   sfun_zc (blk, t, cases{k,1}, z, z);
%!   out = evalc ("sfun_outputs (blk, t);");
%!   assert (numel (strfind (out, "Protocol not implemented!\n")), cases{k,2});
%! endfor
%! sfun_terminate (blk);

%!test
%! ## the zero-crossing signal is the time left until the next event; the
%! ## positions are sampled there
%! blk = started (wl ());
%! sfun_outputs (blk, 0);
%! assert (sfun_zc (blk, 0.5, [0 0 0], [1 2 3], [4 5 6]), 1e6 - 0.5);
%! assert ([wireless_probe("node", 1, 2).xpos, wireless_probe("node", 1, 2).ypos], [3 6]);
%! wireless_probe ("send", 1, 0, 1, 10, 0.5);
%! assert (sfun_zc (blk, 0.5, [1 0 0], [1 2 3], [4 5 6]), 0);
%! y = sfun_outputs (blk, 0.5);
%! assert (y, {[0 0 0], [1.5 2 3], [0.1 0 0]});
%! assert (sfun_zc (blk, 0.5, [1 0 0], [1 2 3], [4 5 6]), 0.01, 1e-12);
%! ## a new transmit power shows on output 3 from the next run; the levels
%! ## keep the value of the transmission's start
%! wireless_probe ("set", 1, 0, "transmitpower", 0.5);
%! sfun_zc (blk, 0.505, [1 0 1], [1 2 3], [4 5 6]);
%! y = sfun_outputs (blk, 0.505);
%! assert (y{3}, [0.5 0 0]);
%! assert (wireless_probe ("node", 1, 1).signalLevels(1), 0.1 / (1 + sqrt (2))^2, 1e-15);
%! sfun_zc (blk, 0.51, [1 0 1], [1 2 3], [4 5 6]);
%! y = sfun_outputs (blk, 0.51);
%! assert (y, {[0 1 0], [1 2 3], [0 0 0]});
%! sfun_terminate (blk);
%! assert_no_live_records ();

%!function [u, s, tn] = exchange (t, y, s)
%!  ## node 1 sends two values to node 3 at 0.1 and 0.2; node 3 takes what
%!  ## arrives with bnGetMsg2
%!  times = [0.1 0.2];
%!  if (s.k <= 2 && t >= times(s.k))
%!    s.u(1) = bnSendMsg2 (1, 1, 3, s.values{s.k}, 50, 0, 1);
%!    s.k += 1;
%!  endif
%!  tn = times(s.k:end);
%!  while (y{1}{1}(3) != s.seen)
%!    s.seen = 1 - s.seen;
%!    [v, strength] = bnGetMsg2 (1, 3, 1);
%!    s.got(end+1, :) = {t, v, strength};
%!  endwhile
%!  u = {{s.u, [0 10 30], [0 0 40]}};
%!endfunction

%!test
%! ## the message road without a kernel, values of any kind
%! blk = started (wl ());
%! s = struct ("u", [0 0 0], "seen", 0, "k", 1, "got", {cell(0, 3)},
%!             "values", {{sparse([1 0 2]), struct("a", {1, "x"})}});
%! [tr, s] = sim_blocks (blk, 0.5, @exchange, s);
%! assert (size (s.got), [2 3]);
%! assert ([s.got{:, 1}], [0.15 0.25], 1e-9);
%! assert (s.got(:, 2)', s.values);
%! assert ([s.got{:, 3}], 20 - 20 * log10 (51) * [1 1], 1e-9);
%! assert (trigger_flips (tr, 2)', [0.15 0.25], 1e-9);
%! assert_no_live_records ();

%!function [u, s, tn] = two_nets (t, y, s)
%!  ## network 1 sends from node 1 to 2 at 0.1, network 2 from node 2 to 1 at 0.2
%!  if (s.k == 1 && t >= 0.1)
%!    s.u1(1) = bnSendMsg2 (1, 1, 2, "one", 10, 0, 1);
%!    s.k = 2;
%!  elseif (s.k == 2 && t >= 0.2)
%!    s.u2(2) = bnSendMsg2 (2, 2, 1, "two", 20, 0, 1);
%!    s.k = 3;
%!  endif
%!  if (y{1}{1}(2) != s.seen(1))
%!    s.seen(1) = y{1}{1}(2);
%!    s.got(end+1, :) = {t, bnGetMsg2(1, 2, 1)};
%!  endif
%!  if (y{2}{1}(1) != s.seen(2))
%!    s.seen(2) = y{2}{1}(1);
%!    s.got(end+1, :) = {t, bnGetMsg2(2, 1, 1)};
%!  endif
%!  u = {{s.u1, [0 1], [0 0]}, {s.u2, [0 1], [0 0]}};
%!  tn = [0.1 0.2](s.k:end);
%!endfunction

%!test
%! ## two wireless blocks side by side, each with its own network
%! b1 = started (wl (3, 2));
%! b2 = started (wl (1, 2, 2, 2, 3, 2, 4, 100));
%! s = struct ("k", 1, "u1", [0 0], "u2", [0 0], "seen", [0 0], "got", {cell(0, 2)});
%! [~, s] = sim_blocks ({b1, b2}, 1, @two_nets, s);
%! assert (s.got(:, 2)', {"one", "two"});
%! assert (s.got{1, 1}, 0.11, 1e-9);
%! assert (s.got{2, 1} >= 0.4 - 1e-9 && s.got{2, 1} <= 0.4 + 8 * 3.2e-4 + 1e-9);
%! assert_no_live_records ();

%!test
%! ## before the first zero-crossing call every node stands at (0, 0): a
%! ## frame started then is heard at full power by every node
%! blk = started (wl ());
%! for i = 0:2
%!   nd = wireless_probe ("node", 1, i);
%!   assert ([nd.xpos nd.ypos], [0 0]);
%! endfor
%! wireless_probe ("send", 1, 0, 1, 10, 0);
%! sfun_outputs (blk, 0);
%! y = sfun_outputs (blk, 1e-3);
%! assert (y{2}, [1.5 2 3]);
%! for i = 0:2
%!   assert (wireless_probe ("node", 1, i).signalLevels, [0.1 0 0]);
%! endfor
%! sfun_terminate (blk);
%! assert_no_live_records ();

%!test
%! ## several engine runs at one instant advance no frame: the remaining
%! ## size and the delivery time stay as the first run left them
%! blk = started (wl ());
%! sfun_outputs (blk, 0);
%! pos = {[0 1 2], [0 0 0]};
%! wireless_probe ("send", 1, 0, 1, 10, 0.5);
%! sfun_zc (blk, 0.5, [1 0 0], pos{:});
%! sfun_outputs (blk, 0.5);
%! sfun_zc (blk, 0.505, [1 1 0], pos{:});
%! sfun_outputs (blk, 0.505);
%! assert (wireless_probe ("queue", 1, 1, "inputQ").remaining, 5, 1e-9);
%! for u = {[1 0 0], [1 1 1], [0 0 0], [0 1 0]}
%!   assert (sfun_zc (blk, 0.505, u{1}, pos{:}), 0, 1e-12);
%!   y = sfun_outputs (blk, 0.505);
%!   assert (wireless_probe ("queue", 1, 1, "inputQ").remaining, 5, 1e-9);
%!   assert (y{1}, [0 0 0]);
%!   assert (wireless_probe ("net", 1).nextHit, 0.51, 1e-12);
%!   assert (sfun_zc (blk, 0.505, u{1}, pos{:}), 0.005, 1e-12);
%! endfor
%! sfun_zc (blk, 0.51, [0 1 0], pos{:});
%! y = sfun_outputs (blk, 0.51);
%! assert (y{1}, [0 1 0]);
%! assert (numel (wireless_probe ("queue", 1, 1, "inputQ")), 0);
%! sfun_terminate (blk);
%! assert_no_live_records ();
