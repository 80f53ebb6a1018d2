## The engine's shared steps on a wired network run by sim_blocks: time
## stamps and their tolerance, filling frames up to the minimum size, queue
## order, repeated runs at one instant, loss, delivery and broadcast.

%!function s = pop_all_at (t, s, when, nodes)
%!  ## At time when, takes every delivered frame of nodes into s.got{node+1}.
%!  if (t >= when && ! isfield (s, "got"))
%!    s.got = repmat ({struct([])}, 1, max (nodes) + 1);
%!    for i = nodes
%!      while (! isempty (f = wired_probe ("pop", s.n, i)))
%!        s.got{i + 1} = [s.got{i + 1}, f];
%!      endwhile
%!    endfor
%!  endif
%!endfunction

%!function d = data_of (frames)
%!  d = zeros (1, 0);
%!  if (! isempty (frames))
%!    d = [frames.data];
%!  endif
%!endfunction

%!function s = broadcast_act (t, s)
%!  ## Post-delays 0, -, 2, 1 from the start; delivered frames taken at 10.
%!  if (t == 0)
%!    wired_probe ("set", s.n, 2, "postdelay", 2);
%!    wired_probe ("set", s.n, 3, "postdelay", 1);
%!  endif
%!  s = pop_all_at (t, s, 10, 0:3);
%!endfunction

%!test
%! ## a stamp less than 1e-7 s ahead is due now; 2e-7 s ahead is the next event
%! [tr, s] = wired_run (wired_params (), [1 0 1 4 0 1+5e-8], 10);
%! assert (tr.t, [0; 1; 1; 5; 10]);
%! assert (tr.y{1}{2}(:, 1), [1; 1; 1.5; 1; 1]);
%! assert (trigger_flips(tr, 1), 5);
%! [tr, s] = wired_run (wired_params (), [1 0 1 4 0 1+2e-7], 10);
%! assert (tr.t, [0; 1; 1; 1+2e-7; 1+2e-7+4; 10]);
%! assert (s.log(3).net.nextHit, 1+2e-7);
%! assert (tr.y{1}{2}(:, 1), [1; 1; 1; 1.5; 1; 1]);
%! assert (trigger_flips(tr, 1), 1+2e-7+4);
%! assert_no_live_records ();

%!test
%! ## frames are filled up to the minimum frame size on the medium
%! cases = [  % minimum size, length, transmission time
%!   10   4  10
%!   10  15  15
%!    0   4   4
%!    4   4   4 ];
%! for k = 1:rows (cases)
%!   [tr, s] = wired_run (wired_params (5, cases(k, 1)), [1 0 2 cases(k, 2) 0], 30);
%!   assert (trigger_flips(tr, 2), 1 + cases(k, 3));
%!   assert (s.log(3).net.nextHit, 1 + cases(k, 3));
%! endfor
%! assert_no_live_records ();

%!test
%! ## due frames move in queue order, also past one that is not yet due
%! sends = [0 0 1 3 0 5
%!          0 0 1 2 0 2
%!          0 0 1 1 0 2];
%! [tr, s] = wired_run (wired_params (), sends, 10, @(t, s) pop_all_at (t, s, 10, 1));
%! assert (tr.t, [0; 0; 0; 0; 2; 4; 5; 8; 10]);
%! assert (trigger_flips(tr, 1), [4; 5; 8]);
%! assert (data_of (s.got{2}), [2 3 1]);
%! assert ([s.got{2}.timestamp], [4 5 8]);
%! ## at 2 two frames wait in inputQ, one in preprocQ
%! assert ([s.log(5).inputQ(1), s.log(5).preprocQ(1)], [2 1]);
%! assert_no_live_records ();

%!test
%! ## two triggers at one instant run the engine twice; the second run finds
%! ## no time elapsed, so the frame on the medium still ends at 10
%! sends = [0 0 2 10 0
%!          3 1 0 1 0
%!          3 2 0 1 0];
%! [tr, s] = wired_run (wired_params (), sends, 10);
%! assert (tr.t, [0; 0; 3; 3; 10]);
%! assert (trigger_flips(tr, 2), 10);
%! assert (tr.y{1}{2}(4, :), [1.5 2.25 3.25]);
%! assert (s.log(4).net.prevTime, 3);
%! assert_no_live_records ();

%!test
%! ## loss: probability 0 delivers every frame, 1 loses every frame (rand
%! ## never returns RAND_MAX here), 0.5 delivers where rand()/RAND_MAX >= 0.5
%! sends = [(1:6)' zeros(6, 1) ones(6, 1) ones(6, 1) zeros(6, 1)];
%! wired_probe ("srand", 11);
%! draws = arrayfun (@(k) wired_probe ("rand"), 1:6);
%! assert (all (draws < wired_probe ("randmax")));
%! kept = find (0.5 <= draws / wired_probe ("randmax"));
%! assert (! isempty (kept) && numel (kept) < 6);
%! for loss = [0 0.5 1]
%!   wired_probe ("srand", 11);
%!   [tr, s] = wired_run (wired_params (6, loss), sends, 10, @(t, s) pop_all_at (t, s, 10, 1));
%!   switch (loss)
%!     case 0, expect = 1:6;
%!     case 0.5, expect = kept;
%!     case 1, expect = zeros (1, 0);
%!   endswitch
%!   assert (data_of (s.got{2}), expect);
%!   assert (numel (trigger_flips(tr, 1)), numel (expect));
%!   assert (max ([s.log.outputQ]), 0);
%! endfor
%! assert_no_live_records ();

%!test
%! ## two deliveries to one node in one run flip its trigger back; a later
%! ## one flips it again
%! p = wired_params (1, 4, 4, 1000, 7, [0.5 0.5 0.5]);
%! sends = [0 0 2 100 0
%!          0 1 2 100 0
%!          1 0 2 100 0];
%! [tr, s] = wired_run (p, sends, 2);
%! te = 100 / (0.5 * 1000 + 1e-7);
%! k = find (tr.t == te);
%! assert (numel (k), 1);
%! assert (s.log(k).postprocQ(3), 2);
%! assert (tr.y{1}{1}(k, 3), 0);
%! assert (trigger_flips(tr, 2), 1 + te);
%! assert_no_live_records ();

%!test
%! ## a broadcast leaves one copy, with its own data, at every other node,
%! ## each due after that node's post-delay; the frame itself is destroyed
%! [tr, s] = wired_run (wired_params (3, 4), [1 1 -1 5 0], 10, @broadcast_act);
%! assert (tr.t, [0; 1; 1; 6; 7; 8; 10]);
%! assert ([trigger_flips(tr, 0), trigger_flips(tr, 3), trigger_flips(tr, 2)], [6 7 8]);
%! assert (isempty (trigger_flips(tr, 1)));
%! k = find (tr.t == 6);
%! assert (s.log(k).outputQ, [0 0 1 1]);
%! assert (s.log(k).postprocQ, [1 0 0 0]);
%! assert ([s.log(k).preprocQ(2), s.log(k).inputQ(2)], [0 0]);
%! got = [s.got{:}];
%! assert ([got.sender; got.receiver; got.data], repmat ([1; -1; 1], 1, 3));
%! assert ([got.timestamp], [6 8 7]);
%! assert_no_live_records ();

%!test
%! ## a protocol the block does not know: a notice at every run, frames stay
%! ## in inputQ and their node shows it
%! out = evalc ("[tr, s] = wired_run (wired_params (1, 7), [0 0 1 1 0; 0 0 2 1 0], 5);");
%! assert (out, repmat ("Protocol not implemented!\n", 1, 3));
%! assert (tr.t, [0; 0; 0; 5]);
%! assert (tr.y{1}{2}(end, :), [1.25 2 3]);
%! assert (s.log(end).inputQ, [2 0 0]);
%! assert_no_live_records ();
