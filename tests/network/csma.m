## CSMA_CD and CSMA_PRIO on a wired network run by sim_blocks. Backoff
## draws are predicted by seeding the platform generator through the probe.

%!function g = at (s, t)
%!  ## The snapshot after the last pass at time t.
%!  g = s.log(find (abs ([s.log.t] - t) < 1e-12, 1, "last"));
%!endfunction

%!function d = delivered (s, node)
%!  ## Row numbers (the data) of the frames delivered to node, in order.
%!  d = [];
%!  while (! isempty (f = wired_probe ("pop", s.n, node)))
%!    d(end+1) = f.data;
%!  endwhile
%!endfunction

%!function s = take_at_end (t, s, when, node)
%!  if (t >= when)
%!    s.got = delivered (s, node);
%!  endif
%!endfunction

%!function s = set_retries (t, s, retries)
%!  ## Node 0's collision count, set before anything is sent.
%!  if (t == 0)
%!    wired_probe ("set", s.n, 0, "retries", retries);
%!  endif
%!endfunction

%!function y = status_at (tr, t)
%!  ## Node status after the last pass at time t.
%!  y = tr.y{1}{2}(find (abs (tr.t - t) < 1e-12, 1, "last"), :);
%!endfunction

%!function seed = seed_where (pred)
%!  ## The first seed whose first two draws satisfy pred.
%!  for seed = 1:1000
%!    wired_probe ("srand", seed);
%!    if (pred (wired_probe ("rand"), wired_probe ("rand")))
%!      return;
%!    endif
%!  endfor
%!  error ("no seed found");
%!endfunction

%!test
%! ## CSMA_CD: two frames due at once collide; node 0 draws 0 slots (waits
%! ## the 2e-6 s minimum), node 1 draws 1 slot of 10 s; node 1 then finds the
%! ## medium busy, waits, and starts the moment node 0 finishes
%! seed = seed_where (@(a, b) mod (a, 2) == 0 && mod (b, 2) == 1);
%! wired_probe ("srand", seed);
%! [tr, s] = wired_run (wired_params (5, 10), [1 0 2 4 0; 1 1 2 4 0], 30);
%! e = 1 + 2e-6;
%! assert (tr.t, [0; 1; 1; e; 11; e + 10; e + 20; 30], 1e-9);
%! g = at (s, 1);
%! assert ([g.state; g.retries], [3 3 0; 1 1 0]);
%! assert (g.backoffUntil, [e, 11, 0]);
%! assert (tr.y{1}{2}(3:end, 1:2), [1.25 2.25; 1.5 2.25; 1.5 2.25; 1 2.5; 1 2; 1 2]);
%! assert (at (s, 11).state(1:2), [1 0]);
%! assert (s.log(6).retries, [0 1 0]);
%! assert (s.log(end).retries, [0 0 0]);
%! assert (trigger_flips(tr, 2), [e + 10; e + 20], 1e-9);
%! assert_no_live_records ();

%!test
%! ## CSMA_CD start window: a frame ready less than 1e-6 s after a start
%! ## collides with it; at 1e-6 s or later it waits for the end. With the
%! ## minimum frame size 0 a backoff lasts 2e-6 s whatever the draw.
%! for d = [5e-7 1e-6 2e-6]
%!   [tr, s] = wired_run (wired_params (), [1 0 1 4 0; 1+d 2 1 4 0], min (1+d+1e-6, 20));
%!   g = at (s, 1 + d);
%!   if (d < 1e-6)
%!     assert ([g.state; g.retries], [3 0 3; 1 0 1]);
%!     assert (g.backoffUntil([1 3]), [1+d+2e-6, 1+d+2e-6]);
%!     assert (tr.y{1}{2}(end, :), [1.25 2 3.25]);
%!   else
%!     assert (g.state, [1 0 0]);
%!     assert (g.net.sending, 0);
%!     assert (tr.y{1}{2}(end, :), [1.5 2 3.25]);
%!     [tr, s] = wired_run (wired_params (), [1 0 1 4 0; 1+d 2 1 4 0], 20);
%!     assert (trigger_flips(tr, 1), [5; 9], 1e-9);
%!   endif
%! endfor
%! assert_no_live_records ();

%!test
%! ## CSMA_CD: retries grow to 10 and stop there; the draw covers 0 to
%! ## 2^retries - 1 slots of minimum frame size / data rate
%! cases = [  % retries before the collision, after it
%!   0  1
%!   3  4
%!   9 10
%!  10 10];
%! for k = 1:rows (cases)
%!   wired_probe ("srand", 5);
%!   r = [wired_probe("rand"), wired_probe("rand")];
%!   wired_probe ("srand", 5);
%!   preset = @(t, s) set_retries (t, s, cases(k, 1));
%!   [tr, s] = wired_run (wired_params (5, 1), [1 0 2 1 0; 1 1 2 1 0], 1, preset, 0);
%!   g = at (s, 1);
%!   assert (g.retries(1:2), [cases(k, 2), 1]);
%!   slots = [mod(r(1), 2^cases(k, 2)), mod(r(2), 2)];
%!   assert (g.backoffUntil(1:2), 1 + max (slots, 2e-6));
%! endfor
%! assert_no_live_records ();

%!test
%! ## CSMA_CD: a backoff of many long slots is counted in full: up to 1023
%! ## slots of 1e7 units at 1e9 units per second
%! wired_probe ("srand", 5);
%! r = wired_probe ("rand");
%! assert (mod (r, 1024) * 1e7 > 2^31);
%! wired_probe ("srand", 5);
%! [tr, s] = wired_run (wired_params (4, 1e9, 5, 1e7), [1 0 2 1 0; 1 1 2 1 0], 1,
%!                      @(t, s) set_retries (t, s, 10), 0);
%! assert (at (s, 1).backoffUntil(1), 1 + mod (r, 1024) * 1e7 / 1e9);
%! assert_no_live_records ();

%!test
%! ## CSMA_CD: a finished frame resets retries, so the next frame of the
%! ## node starts from 0 again
%! wired_probe ("srand", 3);
%! sends = [1 0 2 1 0; 1 1 2 1 0; 3000 0 2 1 0; 3000 1 2 1 0];
%! [tr, s] = wired_run (wired_params (5, 1), sends, 3000, @(t, s) set_retries (t, s, 9), 0);
%! assert (numel (trigger_flips(tr, 2)), 2);
%! assert (at (s, max (trigger_flips(tr, 2))).retries, [0 0 0]);
%! assert (at (s, 3000).retries, [1 1 0]);
%! assert_no_live_records ();

%!test
%! ## CSMA_PRIO: a challenger inside the 1e-6 s window with a priority not
%! ## above the sender's takes the medium (a tie goes to the challenger) and
%! ## the loser starts over later; outside the window, or with a higher
%! ## value, it waits for the end
%! cases = [  % challenger priority, delay after the start, takes over
%!   1 5e-7 1
%!   2 5e-7 1
%!   3 5e-7 0
%!   1 1e-6 0
%!   1 2e-6 0];
%! for k = 1:rows (cases)
%!   [pr, d, takes] = deal (cases(k, 1), cases(k, 2), cases(k, 3));
%!   sends = [1 1 0 4 2; 1+d 2 0 4 pr];
%!   [tr, s] = wired_run (wired_params (1, 2), sends, 20, @(t, s) take_at_end (t, s, 20, 0));
%!   g = at (s, 1 + d);
%!   assert (g.net.lastStart, 1);
%!   if (takes)
%!     assert ([g.state, g.net.sending], [0 0 1 2]);
%!     assert (status_at (tr, 1 + d), [1 2.25 3.5]);
%!     assert (trigger_flips(tr, 0), [5 + d; 9 + d], 1e-9);
%!     assert (s.got, [2 1]);
%!   else
%!     assert ([g.state, g.net.sending], [0 1 0 1]);
%!     assert (status_at (tr, 1 + d), [1 2.5 3.25]);
%!     assert (trigger_flips(tr, 0), [5; 9], 1e-9);
%!     assert (s.got, [1 2]);
%!   endif
%! endfor
%! assert_no_live_records ();

%!test
%! ## CSMA_PRIO: a sender that loses to a lower index on a tie competes again
%! ## in the same pass and, on the tie, takes the medium back, starting over
%! d = 5e-7;
%! [tr, s] = wired_run (wired_params (1, 2), [1 1 2 4 2; 1+d 0 2 4 2], 20,
%!                      @(t, s) take_at_end (t, s, 20, 2));
%! g = at (s, 1 + d);
%! assert ([g.state, g.net.sending], [0 1 0 1]);
%! assert (trigger_flips(tr, 2), [5 + d; 9 + d], 1e-9);
%! assert (s.got, [1 2]);
%! assert_no_live_records ();

%!test
%! ## CSMA_PRIO: frames due in one run; each later node in index order may
%! ## take the medium from the winner before it
%! sends = [1 0 3 4 5; 1 1 3 4 3; 1 2 3 4 1];
%! [tr, s] = wired_run (wired_params (1, 2, 3, 4), sends, 20, @(t, s) take_at_end (t, s, 20, 3));
%! assert (s.got, [3 2 1]);
%! assert (trigger_flips(tr, 3), [5; 9; 13]);
%! assert (at (s, 1).state, [0 0 1 0]);
%! assert (at (s, 5).state, [0 1 0 0]);
%! assert_no_live_records ();
