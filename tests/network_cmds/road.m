## The message road end to end over each wired protocol: MATLAB values sent
## by plain code (bnSendMsg2) or by kernels (bnSendMsg) cross a running wired
## block and are taken on delivery (bnGetMsg2, bnGetMsg).
##
## Three nodes at 1024 units per second with a minimum frame of 8 (a token
## step of 1/128 s); frames of 128 units take 1/8 s. Sends fall half a token
## step after the grid so that no send meets another network event.

%!function p = params (protocol)
%!  ## shares 1/2, 1/4, 1/4; slots of 1/4 s owned by nodes 1, 2, 3 in turn;
%!  ## a shared switch pool that never fills
%!  p = {protocol, 1, 3, 1024, 8, 0, [0.5 0.25 0.25], 256, [1 2 3], 4096, 1, 1};
%!endfunction

%!function s = sends ()
%!  h = 1 / 256;
%!  s = struct ("t", {0.5 + h, 1 + h, 1.5 + h, 2 + h},
%!              "from", {1, 3, 2, 1}, "to", {2, 1, 3, 0},
%!              "value", {pi, magic(4), struct("a", {1, "x"}, "b", int8(7)), {true, "text", single([1 2])}});
%!endfunction

%!function [u, st, tnext] = step (t, y, st)
%!  ## the user code of one pass: due sends, then one take per flipped
%!  ## receive trigger
%!  while (st.k <= numel (st.sends) && t >= st.sends(st.k).t)
%!    m = st.sends(st.k);
%!    if (st.kernels)
%!      kernel_standin ("select", st.K(m.from));
%!      kernel_standin ("set", "time", t);
%!      bnSendMsg (m.to, m.value, 128);
%!      tr = kernel_standin ("state").sendTriggers;
%!      st.u(m.from) = tr(1);
%!    else
%!      st.u(m.from) = bnSendMsg2 (1, m.from, m.to, m.value, 128, m.from, 1);
%!    endif
%!    st.k += 1;
%!  endwhile
%!  rcv = y{1}{1};
%!  for r = find (rcv != st.last)
%!    if (st.kernels)
%!      kernel_standin ("select", st.K(r));
%!      kernel_standin ("set", "running", "nh");
%!      [v, s] = bnGetMsg ();
%!      kernel_standin ("set", "running", "");
%!    else
%!      [v, s] = bnGetMsg2 (1, r, 1);
%!    endif
%!    st.got(end+1, :) = {r, t, v, s};
%!  endfor
%!  st.last = rcv;
%!  if (t >= st.stop)
%!    ## nothing may be left waiting anywhere at the end, and no kernel has
%!    ## reported an error (read while the block still runs)
%!    for k = st.K
%!      kernel_standin ("select", k);
%!      st.errors += kernel_standin ("state").error;
%!    endfor
%!    for n = 1:3
%!      for q = {"preprocQ", "inputQ", "outputQ", "postprocQ", "switchQ"}
%!        st.left += numel (nwprobe ("queue", 1, n, q{1}));
%!      endfor
%!    endfor
%!  endif
%!  u = st.u;
%!  tnext = [];
%!  if (st.k <= numel (st.sends))
%!    tnext = st.sends(st.k).t;
%!  endif
%!endfunction

%!function st = road (protocol, kernels)
%!  st = struct ("sends", sends (), "k", 1, "u", [0 0 0], "last", [0 0 0],
%!               "got", {cell(0, 4)}, "kernels", kernels, "K", [], "stop", 3, "left", 0, "errors", 0);
%!  blk = sfun_start ("bnnetwork", params (protocol));
%!  unwind_protect
%!    if (kernels)
%!      for n = 1:3
%!        st.K(n) = kernel_standin ("create");
%!        bnCreateInterruptHandler ("nh", 1, "sin");
%!        bnInitNetwork (1, n, "nh");
%!        kernel_standin ("bind");
%!      endfor
%!    endif
%!    [~, st] = sim_blocks (blk, st.stop, @step, st);
%!  unwind_protect_cleanup
%!    sfun_terminate (blk);
%!    kernel_standin ("destroy", "all");
%!  end_unwind_protect
%!endfunction

%!function check (protocol, delays)
%!  ## delays(k): delivery time of send k minus its send time; the broadcast
%!  ## (send 4) reaches nodes 2 and 3 once each, at the same time
%!  m = sends ();
%!  want = {2, m(1).t + delays(1), m(1).value
%!          1, m(2).t + delays(2), m(2).value
%!          3, m(3).t + delays(3), m(3).value
%!          2, m(4).t + delays(4), m(4).value
%!          3, m(4).t + delays(4), m(4).value};
%!  for kernels = [false true]
%!    st = road (protocol, kernels);
%!    got = sortrows (st.got, [2 1]);
%!    assert (rows (got), 5);
%!    for k = 1:5
%!      assert (got{k, 1}, want{k, 1});
%!      assert (got{k, 2}, want{k, 2}, 1e-9);
%!      assert (got{k, 3}, want{k, 3});
%!      assert (class (got{k, 3}), class (want{k, 3}));
%!      assert (got{k, 4}, 0);
%!    endfor
%!    assert ([st.left st.errors], [0 0]);
%!    assert_no_live_records ();
%!  endfor
%!endfunction

%!test
%! ## CSMA/CD: the medium is free at every send
%! check (1, [1 1 1 1] / 8);

%!test
%! ## CSMA with priorities: likewise
%! check (2, [1 1 1 1] / 8);

%!test
%! ## round robin: the token has passed the sender's turn; it comes back after
%! ## 2, 1, 3 and 2 steps of 1/128 s (half a step after each send)
%! check (3, [1.5 0.5 2.5 1.5] / 128 + 1 / 8);

%!test
%! ## bandwidth shares: node 1 sends at half the rate, nodes 2 and 3 at a quarter
%! check (4, [1/4 1/2 1/2 1/4]);

%!test
%! ## slot schedule: each sender waits for the start of its next slot
%! check (5, [0.25 0.25 0.25 0.25] - 1 / 256 + 1 / 8);

%!test
%! ## switched: two links, to the switch and from its port
%! check (6, [1 1 1 1] / 4);
