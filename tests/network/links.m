## BANDWIDTH_SHARE and SWITCHED, where every node has a link of its own, on
## a wired network run by sim_blocks.

%!function p = wired (varargin)
%!  ## SWITCHED network 1 of 3 nodes at rate 1: a pool of 100, retransmit.
%!  p = wired_params (1, 6, 10, 100, 11, 1, 12, 1, varargin{:});
%!endfunction

%!function p = shares (b)
%!  p = wired (1, 4, 3, numel (b), 4, 1000, 7, b);
%!endfunction

%!function g = at (s, t)
%!  g = s.log(find ([s.log.t] == t, 1, "last"));
%!endfunction

%!function s = set_at_start (t, s, node, field, value)
%!  if (t == 0)
%!    wired_probe ("set", s.n, node, field, value);
%!  endif
%!endfunction

%!test
%! ## BANDWIDTH_SHARE: every node sends at once on its share of the rate; a
%! ## node starts its next frame in the run in which the previous one ended
%! sends = [0 0 2 100 0; 0 0 2 100 0; 0 1 2 100 0];
%! [tr, s] = wired_run (shares ([0.5 0.2 0.3]), sends, 1);
%! t1 = 100 / (0.5 * 1000 + 1e-7);
%! t2 = 100 / (0.2 * 1000 + 1e-7);
%! assert (trigger_flips(tr, 2), [t1; 2 * t1; t2], 1e-9);
%! assert (tr.t, [0; 0; 0; t1; 2 * t1; t2; 1], 1e-9);
%! assert (tr.y{1}{2}(3:end, 1:2), [1.5 2.5; 1.5 2.5; 1 2.5; 1 2; 1 2]);
%! assert ([s.log.net](end).sending, -1);
%! assert_no_live_records ();

%!test
%! ## BANDWIDTH_SHARE: frames of 100 units at shares 0.5 and 0.25 of 1000
%! ## units per second take 0.2 s and 0.4 s, side by side; a share of 0 never
%! ## ends a frame and proposes no event before 1e6
%! [tr, s] = wired_run (shares ([0.5 0.25 0 0.25]), [0 0 3 100 0; 0 1 3 100 0; 0 2 3 100 0], 1);
%! assert (trigger_flips(tr, 3), [0.2; 0.4], 1e-9);
%! assert (tr.y{1}{2}(end, 3), 3.5);
%! assert (s.log(end).net.nextHit, 1e6);
%! assert_no_live_records ();

%!test
%! ## SWITCHED: the link to the switch, then the switch port; the receiver's
%! ## post-delay counts from the end of the port; memory is held meanwhile
%! [tr, s] = wired_run (wired (), [0 0 2 5 0], 20, @(t, s) set_at_start (t, s, 2, "postdelay", 3));
%! assert (tr.t, [0; 0; 5; 10; 13; 20]);
%! assert (trigger_flips(tr, 2), 13);
%! assert (tr.y{1}{2}(:, 1), [1; 1.5; 1; 1; 1; 1]);
%! assert ([at(s, 5).net.poolMemory, at(s, 5).portState], [95 0 0 1]);
%! assert ([at(s, 10).net.poolMemory, at(s, 10).portState, at(s, 10).outputQ], [100 0 0 0 0 0 1]);
%! assert (max (arrayfun (@(g) g.net.sending, s.log)), -1);
%! assert_no_live_records ();

%!test
%! ## SWITCHED: frames for one port queue at the switch
%! [tr, s] = wired_run (wired (), [0 0 2 5 0; 0 1 2 5 0], 20);
%! assert (trigger_flips(tr, 2), [10; 15]);
%! assert (at (s, 5).switchQ, [0 0 2]);
%! assert_no_live_records ();

%!test
%! ## SWITCHED with per-port buffers (100 over 3 ports: 33 each): a frame
%! ## that does not fit is sent again or dropped, with a notice each time
%! retx = "Switch buffer full, retransmitting!\n";
%! drop = "Switch buffer full, dropping!\n";
%! cases = {  % length, overflow, notices, delivery
%!   33, 1, "",                   66
%!   34, 1, [retx retx],          []
%!   34, 2, drop,                 []
%! };
%! for k = 1:rows (cases)
%!   [len, ovf, text, when] = cases{k, :};
%!   out = evalc ("[tr, s] = wired_run (wired (11, 2, 12, ovf), [0 0 2 len 0], 100);");
%!   assert (out, text);
%!   assert (trigger_flips(tr, 2), when(:));
%!   assert (s.log(end).inputQ(1), double (ovf == 1 && len > 33));
%!   assert (tr.y{1}{2}(end, 1), 1 + 0.5 * (ovf == 1 && len > 33));
%! endfor
%! assert_no_live_records ();

%!test
%! ## SWITCHED: a frame of length 0 fits a port with no memory left, one of
%! ## length 1 does not
%! act = @(t, s) set_at_start (t, s, 2, "portMemory", 0);
%! out = evalc ("[tr, s] = wired_run (wired (5, 5, 11, 2, 12, 2), [0 0 2 0 0; 0 1 2 1 0], 20, act);");
%! assert (out, "Switch buffer full, dropping!\n");
%! assert (trigger_flips(tr, 2), 10);
%! assert_no_live_records ();

%!test
%! ## SWITCHED with a pool of 100 on 3 nodes: a broadcast of 60 needs 120 and
%! ## never fits (sent again at the end of every attempt, or dropped once); a
%! ## broadcast of 30 takes 60, reaches both other nodes and gives it back
%! retx = "Switch buffer full, retransmitting!\n";
%! out = evalc ("[tr, s] = wired_run (wired (), [0 0 -1 60 0], 200);");
%! assert (out, [retx retx retx]);
%! assert ([trigger_flips(tr, 1); trigger_flips(tr, 2)], zeros (0, 1));
%! assert (tr.y{1}{2}(end, 1), 1.5);
%! out = evalc ("[tr, s] = wired_run (wired (12, 2), [0 0 -1 60 0], 200);");
%! assert (out, "Switch buffer full, dropping!\n");
%! assert ([s.log(end).inputQ, s.log(end).switchQ, s.log(end).net.poolMemory], [0 0 0 0 0 0 100]);
%! [tr, s] = wired_run (wired (), [0 0 -1 30 0], 100);
%! assert ([trigger_flips(tr, 1), trigger_flips(tr, 2)], [60 60]);
%! assert ([at(s, 30).net.poolMemory, at(s, 30).switchQ], [40 0 1 1]);
%! assert (at (s, 60).net.poolMemory, 100);
%! assert (isempty (trigger_flips(tr, 0)));
%! assert_no_live_records ();

%!test
%! ## SWITCHED with per-port buffers: a broadcast takes memory at every other
%! ## port or at none
%! out = evalc ("[tr, s] = wired_run (wired (10, 99, 11, 2, 12, 2), [0 0 2 20 0; 0 1 -1 20 0], 100);");
%! assert (out, "Switch buffer full, dropping!\n");
%! assert (at (s, 20).portMemory, [33 33 13]);
%! assert (at (s, 40).portMemory, [33 33 33]);
%! assert ([trigger_flips(tr, 0), trigger_flips(tr, 2)], [zeros(1, 0), 40]);
%! [tr, s] = wired_run (wired (10, 99, 11, 2), [0 1 -1 20 0], 100);
%! assert (at (s, 20).portMemory, [13 33 13]);
%! assert ([trigger_flips(tr, 0), trigger_flips(tr, 2)], [40 40]);
%! assert_no_live_records ();

%!test
%! ## SWITCHED pool: the need of a broadcast of a long frame to every other
%! ## node is counted in full, not wrapped around: 2 x 1.5e9 does not fit 2e9
%! p = wired (4, 1e9, 10, 2e9, 12, 2);
%! out = evalc ("[tr, s] = wired_run (p, [0 0 -1 1.5e9 0], 5);");
%! assert (out, "Switch buffer full, dropping!\n");
%! assert (s.log(end).net.poolMemory, 2e9);
%! assert ([trigger_flips(tr, 1), trigger_flips(tr, 2)], zeros (0, 2));
%! assert_no_live_records ();
