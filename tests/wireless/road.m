## The message road end to end over both wireless protocols: MATLAB values
## sent by plain code (bnSendMsg2) or by kernels (bnSendMsg) cross a running
## wireless block and are taken on delivery (bnGetMsg2, bnGetMsg) with their
## received signal strength.
##
## Three nodes on a line at x = 0, 10 and 30 m, 20 dBm, exponent 2, 1000
## units per second; frames of 100 units take 0.1 s.

%!function s = sends ()
%!  s = struct ("t", {0.5, 1, 1.5, 2},
%!              "from", {1, 3, 2, 1}, "to", {2, 1, 3, 0},
%!              "value", {pi, magic(4), struct("a", {1, "x"}, "b", int8(7)), {true, sparse([0 2])}});
%!endfunction

%!function [u, st, tnext] = step (t, y, st)
%!  while (st.k <= numel (st.sends) && t >= st.sends(st.k).t)
%!    m = st.sends(st.k);
%!    if (st.kernels)
%!      kernel_standin ("select", st.K(m.from));
%!      kernel_standin ("set", "time", t);
%!      bnSendMsg (m.to, m.value, 100);
%!      tr = kernel_standin ("state").sendTriggers;
%!      st.u(m.from) = tr(1);
%!    else
%!      st.u(m.from) = bnSendMsg2 (1, m.from, m.to, m.value, 100, m.from, 1);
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
%!  u = {{st.u, [0 10 30], [0 0 0]}};
%!  tnext = [];
%!  if (st.k <= numel (st.sends))
%!    tnext = st.sends(st.k).t;
%!  endif
%!endfunction

%!function st = road (protocol, kernels)
%!  st = struct ("sends", sends (), "k", 1, "u", [0 0 0], "last", [0 0 0],
%!               "got", {cell(0, 4)}, "kernels", kernels, "K", []);
%!  evalc ("blk = sfun_start ('bnwnetwork', {protocol, 1, 3, 1000, 0, 20, -80, 2, 'off', '', 0.001, 3, 0});");
%!  unwind_protect
%!    if (kernels)
%!      for n = 1:3
%!        st.K(n) = kernel_standin ("create");
%!        bnCreateInterruptHandler ("nh", 1, "sin");
%!        bnInitNetwork (1, n, "nh");
%!        kernel_standin ("bind");
%!      endfor
%!    endif
%!    [~, st] = sim_blocks (blk, 3, @step, st);
%!  unwind_protect_cleanup
%!    sfun_terminate (blk);
%!    kernel_standin ("destroy", "all");
%!  end_unwind_protect
%!endfunction

%!function got = check (protocol)
%!  ## each value arrives once at each receiver, unchanged, with the strength
%!  ## of its sender's distance; the broadcast reaches nodes 2 and 3
%!  m = sends ();
%!  x = [0 10 30];
%!  dbm = @(a, b) 20 - 20 * log10 (abs (x(a) - x(b)) + 1);
%!  want = {2, m(1).value, dbm(1, 2); 1, m(2).value, dbm(3, 1); 3, m(3).value, dbm(2, 3);
%!          2, m(4).value, dbm(1, 2); 3, m(4).value, dbm(1, 3)};
%!  for kernels = [false true]
%!    st = road (protocol, kernels);
%!    got = sortrows (st.got, [2 1]);
%!    assert (rows (got), 5);
%!    for k = 1:5
%!      assert (got{k, 1}, want{k, 1});
%!      assert (got{k, 3}, want{k, 2});
%!      assert (class (got{k, 3}), class (want{k, 2}));
%!      assert (got{k, 4}, want{k, 3}, 1e-9);
%!    endfor
%!    assert_no_live_records ();
%!  endfor
%!endfunction

%!test
%! ## WLAN: the medium is quiet at every send, so each frame starts at once
%! got = check (1);
%! assert ([got{:, 2}], [0.6 1.1 1.6 2.1 2.1], 1e-9);

%!test
%! ## CSMA-CA: each frame waits its random backoff first
%! got = check (2);
%! d = [got{:, 2}] - [0.5 1 1.5 2 2] - 0.1;
%! assert (all (d >= -1e-9 & d <= 8 * 3.2e-4 + 1e-9));
