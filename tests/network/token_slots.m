## ROUND_ROBIN and SLOT_SCHEDULE on a wired network run by sim_blocks, at
## rate 1 (slot size 10 is a 10 s slot).

%!function p = wired (varargin)
%!  ## ROUND_ROBIN network 1 of 3 nodes at rate 1, minimum frame size 1.
%!  p = {3, 1, 3, 1, 1, 0, [], 10, [1 2], 0, 0, 0};
%!  for k = 1:2:numel (varargin)
%!    p{varargin{k}} = varargin{k+1};
%!  endfor
%!endfunction

%!function p = slots (schedule)
%!  p = wired (1, 5, 5, 0, 9, schedule);
%!endfunction

%!function g = at (s, t)
%!  g = s.log(find ([s.log.t] == t, 1, "last"));
%!endfunction

%!function v = net_field (s, f)
%!  v = arrayfun (@(g) g.net.(f), s.log)(:);
%!endfunction

%!function s = drop_head_at (t, s, when)
%!  ## Empties node 0's transmit queue once, as discarding unsent frames does.
%!  if (t == when && ! isfield (s, "dropped"))
%!    s.dropped = wired_probe ("pop", s.n, 0, "inputQ");
%!  endif
%!endfunction

%!test
%! ## ROUND_ROBIN: the first run hands the token to node 0; it moves one node
%! ## per minimum frame time, so a frame of node 2 starts at 2; after it the
%! ## medium stays free for one minimum frame time
%! [tr, s] = wired_run (wired (), [0 2 0 3 0], 10);
%! assert (tr.t, [0; 0; 1; 2; 5; 6; 7; 8; 9; 10]);
%! assert (net_field (s, "rrTurn"), [0; 0; 1; 2; 2; 0; 1; 2; 0; 1]);
%! assert (net_field (s, "nextHit")(1:5), [1; 1; 2; 5; 6]);
%! assert (tr.y{1}{2}(:, 3), [3; 3.25; 3.25; 3.5; 3; 3; 3; 3; 3; 3]);
%! assert (trigger_flips(tr, 0), 5);
%! assert_no_live_records ();

%!test
%! ## ROUND_ROBIN: a turn carries one frame; the second waits for a round
%! [tr, s] = wired_run (wired (), [0 0 1 2 0; 0 0 1 2 0], 12);
%! assert (trigger_flips(tr, 1), [5; 10]);
%! assert (at (s, 5).inputQ(1), 1);
%! assert_no_live_records ();

%!test
%! ## ROUND_ROBIN with minimum frame size 0: no passing of the token is an
%! ## event, so it moves one node per engine run; the end of a transmission
%! ## proposes the present, which runs the engine once more at that instant
%! [tr, s] = wired_run (wired (5, 0), [1 2 0 3 0; 4 0 1 2 0], 12);
%! assert (tr.t, [0; 1; 1; 4; 4; 7; 7; 9; 9; 12]);
%! assert (net_field (s, "rrTurn"), [0; 0; 1; 1; 2; 2; 0; 0; 1; 1]);
%! assert (tr.y{1}{2}(3, 3), 3.25);
%! assert ([trigger_flips(tr, 0), trigger_flips(tr, 1)], [7 9]);
%! assert (net_field (s, "nextHit")(end), 1e6);
%! assert_no_live_records ();

%!test
%! ## SLOT_SCHEDULE [1 2]: a frame of node 0 that needs 15 s is suspended at
%! ## the end of its slot and finishes in its next one
%! [tr, s] = wired_run (slots ([1 2]), [0 0 1 15 0], 40);
%! assert (tr.t, [0; 0; 10; 15; 20; 25; 30; 40]);
%! assert (net_field (s, "slotIndex"), [0; 0; 1; 1; 0; 0; 1; 0]);
%! assert (net_field (s, "slotStart"), [0; 0; 10; 10; 20; 20; 30; 40]);
%! assert (tr.y{1}{2}(:, 1), [1; 1.5; 1.25; 1.25; 1.5; 1; 1; 1]);
%! assert ([at(s, 10).state, at(s, 10).net.sending], [2 0 0 -1]);
%! assert ([at(s, 20).state, at(s, 20).net.sending], [1 0 0 0]);
%! assert (trigger_flips(tr, 1), 25);
%! assert_no_live_records ();

%!test
%! ## SLOT_SCHEDULE [1 1 2]: a node owning consecutive slots keeps sending
%! ## across their boundary
%! [tr, s] = wired_run (slots ([1 1 2]), [0 0 1 25 0], 40);
%! assert (tr.t, [0; 0; 10; 20; 25; 30; 35; 40]);
%! assert ([at(s, 10).state, at(s, 10).net.sending], [1 0 0 0]);
%! assert (at (s, 20).state, [2 0 0]);
%! assert (trigger_flips(tr, 1), 35);
%! assert_no_live_records ();

%!test
%! ## SLOT_SCHEDULE [1 0 2]: an idle slot carries nothing; each frame waits
%! ## for a slot of its node
%! [tr, s] = wired_run (slots ([1 0 2]), [0 1 0 3 0; 12 0 1 3 0], 40);
%! assert (tr.t, [0; 0; 10; 12; 12; 20; 23; 30; 33; 40]);
%! assert (tr.y{1}{2}(2:5, 2), [2.25; 2.25; 2.25; 2.25]);
%! assert ([trigger_flips(tr, 0), trigger_flips(tr, 1)], [23 33]);
%! assert_no_live_records ();

%!test
%! ## SLOT_SCHEDULE: the node keeps the medium for its next frame inside its
%! ## slot; a frame that ends with the slot gives the medium up
%! [tr, s] = wired_run (slots ([1 2]), [0 0 1 3 0; 0 0 1 7 0; 0 0 1 4 0], 40);
%! assert (trigger_flips(tr, 1), [3; 10; 24]);
%! assert (at (s, 3).state(1), 1);
%! assert ([at(s, 10).state(1), at(s, 10).net.sending], [0 -1]);
%! assert (tr.y{1}{2}(find (tr.t == 10, 1, "last"), 1), 1.25);
%! assert_no_live_records ();

%!test
%! ## SLOT_SCHEDULE: a suspended node whose queue was emptied is idle at its
%! ## next slot and sends a later frame normally
%! [tr, s] = wired_run (slots ([1 2]), [0 0 1 15 0; 22 0 1 3 0], 40,
%!                      @(t, s) drop_head_at (t, s, 12), 12);
%! assert (s.dropped.data, 1);
%! assert ([at(s, 20).state, at(s, 20).net.sending], [0 0 0 -1]);
%! assert (tr.y{1}{2}(find (tr.t == 20), 1), 1);
%! assert (at (s, 22).state(1), 1);
%! assert (trigger_flips(tr, 1), 25);
%! assert_no_live_records ();
