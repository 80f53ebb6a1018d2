## Radio model of the wireless block: path loss, signal levels, the user
## path-loss function and the frame acceptance test with error coding.

%!function p = wl (varargin)
%!  ## WLAN network 1 of 2 nodes at 1000 units/s, 20 dBm, threshold -80 dBm,
%!  ## exponent 2, built-in path loss, no retries; pairs set parameter k to v.
%!  p = {1, 1, 2, 1000, 0, 20, -80, 2, "off", "", 0.001, 0, 0};
%!  for k = 1:2:numel (varargin)
%!    p{varargin{k}} = varargin{k+1};
%!  endfor
%!endfunction

%!function s = levels_at (t, s)
%!  ## act: at t = 0.05 (mid-flight) keep every node's levels and total power
%!  if (abs (t - 0.05) < 1e-12)
%!    for i = 1:numel (s.u)
%!      s.mid(i) = wireless_probe ("node", s.n, i - 1);
%!    endfor
%!  endif
%!endfunction

%!function P = flat_loss (P, sender, xs, ys, receiver, xr, yr, t)
%!  ## user path loss: every other node hears the level kept in the global
%!  global flat_level flat_calls
%!  flat_calls(end+1, :) = [P sender xs ys receiver xr yr t];
%!  if (sender != receiver)
%!    P = flat_level;
%!  endif
%!endfunction

%!function P = failing_loss (varargin)
%!  error ("no radio here");
%!endfunction

%!function P = empty_loss (varargin)
%!  P = [];
%!endfunction

%!function P = text_loss (varargin)
%!  P = "1e-3";
%!endfunction

%!test
%! ## built-in path loss: levels while a frame flies, cleared when it ends
%! [tr, s] = wireless_run (wl (), [0.001 0 1 100], 0.3, [0 3; 0 4], @levels_at, 0.05);
%! assert (s.mid(1).signalLevels, [0.1 0], 1e-15);
%! assert (s.mid(2).signalLevels, [0.1/36 0], 1e-15);
%! assert (s.mid(2).totalPower, 8.9e-14 + 0.1/36, 1e-15);
%! assert (s.log(end).totalPower, [8.9e-14 8.9e-14], 1e-17);
%! assert (s.got, [0.101 1 1 10*log10(100/36)], 1e-9);
%! assert_no_live_records ();

%!test
%! ## received strength in dBm for power and distance
%! cases = {0, [0 999; 0 0], -60;      # 1e-3 W over (999 + 1)^2
%!          20, [5 5; 5 5], 20;        # same place: the full power
%!          -10, [0 0; 0 9], -30};
%! for k = 1:rows (cases)
%!   [~, s] = wireless_run (wl (6, cases{k,1}), [0.001 0 1 10], 0.1, cases{k,2});
%!   assert (s.got(:, [2 3]), [1 1]);
%!   assert (s.got(4), cases{k,3}, 1e-9);
%! endfor

%!test
%! ## a sender below the threshold at the receiver never delivers there
%! [~, s] = wireless_run (wl (7, -40, 12, 2), [0.001 0 1 10], 0.1, [0 2000; 0 0]);
%! assert (size (s.got), [0 4]);
%! assert (max ([s.log.retries]), 2);
%! assert (s.log(end).preprocQ, [0 0]);
%! assert_no_live_records ();

%!test
%! ## the user's function gives the levels, with the sender, receiver,
%! ## positions and time; it is chosen for every wireless block
%! global flat_level flat_calls
%! flat_level = 1e-6;
%! flat_calls = [];
%! [~, s] = wireless_run (wl (9, "on", 10, "flat_loss"), [0.001 0 1 10], 0.1, [1 3; 2 4]);
%! assert (s.got, [0.011 1 1 -30], 1e-9);
%! assert (flat_calls, [0.1 0 1 2 0 1 2 0.001; 0.1 0 1 2 1 3 4 0.001], 1e-12);
%! ## a later block with the switch off brings back the built-in path loss,
%! ## even when its set-up fails after the choice
%! try
%!   evalc ("sfun_start ('bnwnetwork', wl (2, 2, 9, 'off', 11, -1))");
%! catch err
%!   assert (err.message, "The acktimeout must be larger than or equal to 0");
%! end_try_catch
%! flat_calls = [];
%! [~, s] = wireless_run (wl (), [0.001 0 1 10], 0.1, [0 0; 0 0]);
%! assert (s.got(4), 20, 1e-9);
%! assert (flat_calls, []);
%! clear -global flat_level flat_calls

%!test
%! ## a failing user function, or one whose result is no number: a notice
%! ## per call, level 0.0, the frame fails
%! for f = {"failing_loss", "empty_loss", "text_loss"}
%!   out = evalc ("[~, s] = wireless_run (wl (9, 'on', 10, f{1}), [0.001 0 1 10], 0.1, [0 0; 0 0]);");
%!   assert (out, repmat ("Error while trying to call the user specified pathloss function\n", 1, 2));
%!   assert (size (s.got), [0 4]);
%! endfor
%! evalc ("blk = sfun_start ('bnwnetwork', wl ());");
%! sfun_terminate (blk);
%! assert_no_live_records ();

%!test
%! ## acceptance with error coding: S/(peak - S) = 2, length 100, coding 0.05
%! ## gives pOK = 0.96652 from one draw per frame; coding 1 always accepts
%! global flat_level flat_calls
%! flat_level = 2 * 8.9e-14;
%! n = 60;
%! sends = [(1:n)' * 0.2, zeros(n, 1), ones(n, 1), 100 * ones(n, 1)];
%! p = wl (7, -130, 9, "on", 10, "flat_loss", 13, 0.05);
%! wireless_probe ("srand", 11);
%! u = arrayfun (@(k) wireless_probe ("rand"), 1:n+1) / wireless_probe ("randmax");
%! wireless_probe ("srand", 11);
%! [~, s] = wireless_run (p, sends, n * 0.2 + 0.2, [0 0; 0 0]);
%! assert (any (u(1:n) > 0.96652));
%! assert (s.got(:, 3)', find (u(1:n) <= 0.96652));
%! wireless_probe ("srand", 11);
%! [~, s] = wireless_run (wl (7, -130, 9, "on", 10, "flat_loss", 13, 1), sends, n * 0.2 + 0.2, [0 0; 0 0]);
%! assert (s.got(:, 3)', 1:n);
%! assert (wireless_probe ("rand") / wireless_probe ("randmax"), u(n + 1));
%! clear -global flat_level flat_calls

%!test
%! ## a strong frame (S/(peak - S) of 10 or more) is accepted without a draw
%! global flat_level flat_calls
%! flat_level = 12 * 8.9e-14;
%! wireless_probe ("srand", 5);
%! first = wireless_probe ("rand");
%! wireless_probe ("srand", 5);
%! [~, s] = wireless_run (wl (7, -130, 9, "on", 10, "flat_loss"), [0.001 0 1 1000], 2, [0 0; 0 0]);
%! assert (s.got(:, 2:3), [1 1]);
%! assert (wireless_probe ("rand"), first);
%! clear -global flat_level flat_calls
%! assert_no_live_records ();

%!function P = quiet_loss (varargin)
%!  ## user path loss: every node, the sender too, hears 1e-12 W (-90 dBm)
%!  P = 1e-12;
%!endfunction

%!test
%! ## 2S/(peak - S) at exactly 20, where the bit error rate underflows to
%! ## 0.0, and just above 20, where the cut-off gives 0.0: the frame is
%! ## accepted without a draw even with no error coding
%! global flat_level flat_calls
%! N = 8.9e-14;
%! for S = [8.8999999999999924e-13, 10.00005 * N]
%!   flat_level = S;
%!   assert (2 * S / ((N + S) - S) >= 20);
%!   wireless_probe ("srand", 9);
%!   first = wireless_probe ("rand");
%!   wireless_probe ("srand", 9);
%!   [~, s] = wireless_run (wl (7, -130, 9, "on", 10, "flat_loss", 13, 0), [0.001 0 1 1000], 2, [0 0; 0 0]);
%!   assert (s.got(:, 2:3), [1 1]);
%!   assert (wireless_probe ("rand"), first);
%! endfor
%! assert (2 * 8.8999999999999924e-13 / ((N + 8.8999999999999924e-13) - 8.8999999999999924e-13), 20);
%! clear -global flat_level flat_calls
%! assert_no_live_records ();

%!test
%! ## a frame barely above the noise (S/(peak - S) near 0): bit error rate
%! ## 0.427186, length 100, coding 0.4; one draw per frame decides
%! global flat_level flat_calls
%! flat_level = 1e-30;
%! p = 0.427186;
%! assert (exp (-0.850535634159434), p, 5e-7);
%! p = exp (-0.850535634159434);
%! c = [-7.68752641000273e-06, 0.000296583930755564, -0.00465568357346315, ...
%!      0.0382996005645967, -0.17800427895166, 0.478799208304118, ...
%!      -1.33239150909366, -0.850535634159434];
%! z = ((0.4 * 100 - p * 100) / sqrt (p * 100 * (1 - p)))^2;
%! pOK = exp (polyval (c, z));
%! assert (pOK > 0.2 && pOK < 0.5);
%! n = 40;
%! sends = [(1:n)' * 0.2, zeros(n, 1), ones(n, 1), 100 * ones(n, 1)];
%! wireless_probe ("srand", 17);
%! u = arrayfun (@(k) wireless_probe ("rand"), 1:n+1) / wireless_probe ("randmax");
%! assert (min (abs (u - pOK)) > 1e-6);
%! assert (any (u(1:n) > pOK) && any (u(1:n) <= pOK));
%! wireless_probe ("srand", 17);
%! [~, s] = wireless_run (wl (7, -300, 9, "on", 10, "flat_loss", 13, 0.4), sends, n * 0.2 + 0.2, [0 0; 0 0]);
%! assert (s.got(:, 3)', find (u(1:n) <= pOK));
%! assert (s.got(:, 4), -270 * ones (rows (s.got), 1), 1e-9);
%! assert (wireless_probe ("rand") / wireless_probe ("randmax"), u(n + 1));
%! clear -global flat_level flat_calls
%! assert_no_live_records ();

%!test
%! ## a node that starts a second frame while its first flies sets its
%! ## levels again to the same power: the total power does not grow, and
%! ## the two ends of transmission leave it at the noise floor
%! [~, s] = wireless_run (wl (9, "on", 10, "quiet_loss"), [0.001 0 1 100; 0.01 0 1 100], 0.3,
%!                        [0 3; 0 4], @levels_at, 0.05);
%! assert (s.mid(2).signalLevels, [1e-12 0]);
%! inq = vertcat (s.log.inputQ);
%! assert (max (inq(:, 2)), 2);
%! assert ([s.mid.totalPower], (8.9e-14 + 1e-12) * [1 1], 1e-26);
%! assert (s.log(end).totalPower, 8.9e-14 * [1 1], 1e-26);
%! assert (size (s.got), [0 4]);
%! assert_no_live_records ();
