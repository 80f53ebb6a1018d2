## Medium access of the wireless block: WLAN_802_11 and CSMA_CA_802_15_4.

%!function p = wl (varargin)
%!  ## WLAN network 1 of 3 nodes at 1000 units/s, 20 dBm, threshold -80 dBm,
%!  ## exponent 2, no retries, ACK time-out 1 ms; pairs set parameter k to v.
%!  p = {1, 1, 3, 1000, 0, 20, -80, 2, "off", "", 0.001, 0, 0};
%!  for k = 1:2:numel (varargin)
%!    p{varargin{k}} = varargin{k+1};
%!  endfor
%!endfunction

%!function t = starts (tr, node)
%!  ## Times at which node (from 0) began to send.
%!  st = tr.y{1}{2}(:, node + 1) == node + 1.5;
%!  t = tr.t(find (diff ([false; st]) == 1));
%!endfunction

%!function r = draws (seed, k)
%!  ## The first k values of the platform generator after seeding it.
%!  wireless_probe ("srand", seed);
%!  r = arrayfun (@(i) wireless_probe ("rand"), 1:k);
%!  wireless_probe ("srand", seed);
%!endfunction

%!test
%! ## WLAN: a frame due on a quiet medium starts in that run
%! [tr, s] = wireless_run (wl (), [1 0 1 10], 1.1, [0 1 2; 0 0 0]);
%! assert (starts (tr, 0), 1);
%! assert (s.got(:, 1:3), [1.01 1 1], 1e-9);

%!test
%! ## WLAN: a frame due while another node sends draws 0..31 slots, then
%! ## starts 50 us after the medium falls quiet plus its slots
%! seed = 3;
%! r = draws (seed, 1);
%! assert (mod (r, 32) != 0);
%! [tr, s] = wireless_run (wl (), [0.01 0 1 100; 0.05 2 1 10], 0.3, [0 1 2; 0 0 0]);
%! assert (starts (tr, 2), 0.11 + 5e-5 + mod (r, 32) * 2e-5, 1e-9);
%! assert (s.got(:, 3)', [1 2]);
%! assert_no_live_records ();

%!test
%! ## WLAN: a frame queued at time 0 is not stuck behind the start-up
%! ## value of lastBusy: it waits the idle period and its slots, then starts
%! r = draws (8, 1);
%! [tr, s] = wireless_run (wl (), [0 0 1 10], 0.1, [0 1 2; 0 0 0]);
%! assert (starts (tr, 0), 5e-5 + mod (r, 32) * 2e-5, 1e-9);
%! assert (s.got(:, 2:3), [1 1]);

%!test
%! ## WLAN: a countdown interrupted by another transmission resumes with the
%! ## time left, counted from 50 us after that transmission ends
%! r = draws (21, 1);
%! k = mod (r, 32);
%! assert (k > 5);
%! t1 = 0.11 + 5e-5 + 4e-5;     # node 1 starts 2 slots into node 2's countdown
%! [tr, s] = wireless_run (wl (), [0.01 0 1 100; 0.05 2 1 10; t1 1 0 100], 0.5, [0 1 2; 0 0 0]);
%! assert (starts (tr, 1), t1, 1e-9);
%! assert (starts (tr, 2), t1 + 0.1 + 5e-5 + (k - 2) * 2e-5, 1e-9);
%! assert (sortrows (s.got(:, 3))', [1 2 3]);

%!test
%! ## CSMA-CA: a new frame on a quiet network waits 0..8 backoff units
%! for seed = [1 2 3]
%!   r = draws (seed, 1);
%!   [tr, s] = wireless_run (wl (1, 2), [0.01 0 1 10], 0.1, [0 1 2; 0 0 0]);
%!   assert (starts (tr, 0), 0.01 + mod (r, 9) * 3.2e-4, 1e-9);
%!   assert (s.got(:, 2:3), [1 1]);
%! endfor

%!test
%! ## CSMA-CA: five busy idle tests in a row give a frame up; the next frame
%! ## of that node takes its turn at once and is given up the same way
%! [tr, s] = wireless_run (wl (1, 2), [0.01 0 1 10000; 0.02 2 1 10; 0.021 2 1 10], 0.5,
%!                         [0 1 2; 0 0 0]);
%! assert (starts (tr, 2), zeros (0, 1));
%! assert (tr.y{1}{2}(end, 3), 3);
%! assert ({s.log(end).preprocQ(3), s.log(end).state(3)}, {0, 0});
%! assert (size (s.got), [0 4]);
%! assert_no_live_records ();

%!test
%! ## CSMA-CA: a sending node leaves its next frame alone until it has sent
%! [tr, s] = wireless_run (wl (1, 2), [0.01 0 1 100; 0.02 0 2 10], 0.5, [0 1 2; 0 0 0]);
%! st = starts (tr, 0);
%! assert (numel (st), 2);
%! assert (st(2) >= st(1) + 0.1 + 1.92e-4 - 1e-9);
%! assert (s.got(:, 2:3), [1 1; 2 2]);
%! assert (max (sum (vertcat (s.log.inputQ), 2)), 1);

%!test
%! ## WLAN: after the k-th failure the sender waits the ACK time-out and
%! ## backoff_802_11(k) slots: 0..31 after the first, 0..63 after the second
%! r = draws (4, 2);
%! assert (mod (r(1), 32) != 0 && mod (r(2), 64) != 0);
%! [tr, s] = wireless_run (wl (11, 0, 12, 2), [0.01 0 0 10], 0.2, [0 1 2; 0 0 0]);
%! st = starts (tr, 0);
%! assert (numel (st), 3);
%! assert (diff (st'), 0.01 + 5e-5 + [mod(r(1), 32), mod(r(2), 64)] * 2e-5, 1e-9);
%! ## with an ACK time-out longer than the backoff, each retry starts when
%! ## its time-out has passed
%! [tr, s] = wireless_run (wl (11, 0.005, 12, 1), [0.01 0 0 10], 0.2, [0 1 2; 0 0 0]);
%! assert (starts (tr, 0)', [0.01 0.025], 1e-9);
%! assert (size (s.got), [0 4]);
%! assert_no_live_records ();

%!test
%! ## WLAN: from the sixth failure on the backoff stays within 0..1023 slots,
%! ## the window doubling up to there (seeded draws, each one predicted)
%! r = draws (3, 9);
%! slots = mod (r, [32 64 128 256 512 1024 1024 1024 1024]);
%! assert (all (slots != 0));
%! assert (any (slots(6:9) > 511) && any (mod (r(6:9), 2048) != slots(6:9)));
%! assert (mod (r(5), 1024) != slots(5));
%! [tr, s] = wireless_run (wl (11, 0, 12, 9), [0.01 0 0 10], 1, [0 1 2; 0 0 0]);
%! st = starts (tr, 0);
%! assert (numel (st), 10);
%! assert (diff (st'), 0.01 + 5e-5 + slots * 2e-5, 1e-9);
%! assert ({max([s.log.retries]), s.log(end).retries, s.log(end).preprocQ}, {9, [0 0 0], [0 0 0]});
%! assert (size (s.got), [0 4]);
%! assert_no_live_records ();
