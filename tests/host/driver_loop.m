## The compiled loop of sim_blocks: its trace options, errors raised by the
## user's code, user code that takes blocks away or unloads modules, and
## memory over a long run.

%!function blocks = three_blocks ()
%!  ## Round robin on network 1 (3 nodes), a switch on network 2 (2 nodes),
%!  ## both at 100 units/s, and WLAN on network 3 (3 nodes at 0, 10 and 30 m,
%!  ## 1000 units/s): no random draws.
%!  blocks = {sfun_start("bnnetwork", wired_params (1, 3, 4, 100)), ...
%!            sfun_start("bnnetwork", wired_params (1, 6, 2, 2, 3, 2, 4, 100, 10, 100, 11, 1, 12, 1))};
%!  evalc ("blocks{3} = sfun_start ('bnwnetwork', {1, 3, 3, 1000, 0, 20, -80, 2, 'off', '', 0.001, 3, 0});");
%!endfunction

%!function [u, s, tn] = traffic (t, y, s)
%!  ## Sends on a schedule [time network sender receiver]; takes every
%!  ## delivery into s.got as [time network receiver value].
%!  while (s.k <= rows (s.plan) && s.plan(s.k, 1) <= t)
%!    p = s.plan(s.k, :);
%!    s.u{p(2)}(p(3)) = bnSendMsg2 (p(2), p(3), p(4), s.k, 20, 0, 1);
%!    s.k += 1;
%!  endwhile
%!  for b = 1:3
%!    rcv = y{b}{1};
%!    for node = find (rcv != s.seen{b})
%!      s.got(end+1, :) = [t b node bnGetMsg2(b, node, 1)];
%!    endfor
%!    s.seen{b} = rcv;
%!  endfor
%!  u = {s.u{1}, s.u{2}, {s.u{3}, [0 10 30], [0 0 0]}};
%!  tn = [];
%!  if (s.k <= rows (s.plan))
%!    tn = s.plan(s.k, 1);
%!  endif
%!endfunction

%!function s = traffic_state ()
%!  plan = [0.5 1 1 3; 0.5 2 2 1; 0.5 3 1 2; 1 1 2 0; 1.5 3 3 1; 2 2 1 2; 2 1 3 1];
%!  s = struct ("plan", plan, "k", 1, "u", {{[0 0 0], [0 0], [0 0 0]}},
%!              "seen", {{[0 0 0], [0 0], [0 0 0]}}, "got", zeros (0, 4));
%!endfunction

%!function k = changed_rows (tr)
%!  ## Rows of a full trace whose inputs or outputs differ from the row above.
%!  k = 1;
%!  for r = 2:rows (tr.t)
%!    same = true;
%!    for f = {"u", "y"}
%!      for b = 1:numel (tr.(f{1}))
%!        for p = 1:numel (tr.(f{1}){b})
%!          same = same && isequal (tr.(f{1}){b}{p}(r, :), tr.(f{1}){b}{p}(r - 1, :));
%!        endfor
%!      endfor
%!    endfor
%!    if (! same)
%!      k(end+1) = r;
%!    endif
%!  endfor
%!endfunction

%!test
%! ## the reduced traces keep the same run: deliveries, times and passes;
%! ## "changes" keeps exactly the rows of the full trace that differ from
%! ## the row above, "none" keeps no row but the ports' widths
%! [full, s1, st1] = sim_blocks (three_blocks (), 3, @traffic, traffic_state ());
%! [chg, s2, st2] = sim_blocks (three_blocks (), 3, @traffic, traffic_state (), "trace", "changes");
%! [none, s3, st3] = sim_blocks (three_blocks (), 3, @traffic, traffic_state (), struct ("Trace", "NONE"));
%! assert (rows (s1.got), 8);
%! assert (s2.got, s1.got);
%! assert (s3.got, s1.got);
%! assert ([st2.passes st3.passes], [st1.passes st1.passes]);
%! assert (st1.recorded, st1.passes);
%! assert (rows (full.t), st1.passes);
%! k = changed_rows (full);
%! assert (numel (k) < rows (full.t));
%! assert (chg.t, full.t(k));
%! for f = {"u", "y"}
%!   for b = 1:3
%!     assert (numel (chg.(f{1}){b}), numel (full.(f{1}){b}));
%!     for p = 1:numel (full.(f{1}){b})
%!       assert (chg.(f{1}){b}{p}, full.(f{1}){b}{p}(k, :));
%!       assert (size (none.(f{1}){b}{p}), [0 columns(full.(f{1}){b}{p})]);
%!     endfor
%!   endfor
%! endfor
%! assert (size (none.t), [0 1]);
%! assert (none.state.got, s1.got);
%! assert ([bnnetwork("count") bnwnetwork("count")], [0 0]);
%! assert_no_live_records ();

%!test
%! ## bad options are refused by name, and the blocks still end
%! cases = {{"trace", "some"}, "sim_blocks: TRACE must be \"full\", \"changes\" or \"none\"";
%!          {"trace", 1}, "sim_blocks: TRACE must be \"full\", \"changes\" or \"none\"";
%!          {"speed", "full"}, "sim_blocks: unknown option 'speed'";
%!          {struct("tracing", "none")}, "sim_blocks: unknown option 'tracing'";
%!          {"trace"}, "sim_blocks: options come as name and value pairs or as one options struct";
%!          {1, 2}, "sim_blocks: options come as name and value pairs or as one options struct"};
%! for k = 1:rows (cases)
%!   blk = sfun_start ("bnnetwork", wired_params ());
%!   try
%!     sim_blocks (blk, 1, [], [], cases{k, 1}{:});
%!     error ("no error raised");
%!   catch err
%!     assert (err.message, cases{k, 2});
%!   end_try_catch
%!   assert (bnnetwork ("count"), 0);
%! endfor

%!function [u, s, tn] = fails_at_pass (t, y, s)
%!  global pass_count
%!  pass_count += 1;
%!  if (pass_count == 5)
%!    error ("brannic:test", "failed at pass %d", pass_count);
%!  endif
%!  [u, s, tn] = traffic (t, y, s);
%!endfunction

%!test
%! ## an error of the user's code at a known pass ends the run with that
%! ## error; every block is terminated with the frames still queued in it
%! global pass_count
%! pass_count = 0;
%! s = traffic_state ();
%! s.plan = [0.5 1 1 3; 0.5 2 2 1; 0.5 3 1 2; 0.5 1 2 3];
%! try
%!   sim_blocks (three_blocks (), 3, @fails_at_pass, s);
%!   error ("no error raised");
%! catch err
%!   assert (err.message, "failed at pass 5");
%!   assert (err.identifier, "brannic:test");
%! end_try_catch
%! assert (pass_count, 5);
%! assert ([bnnetwork("count") bnwnetwork("count")], [0 0]);
%! for n = 1:3
%!   assert (evalc (sprintf ("bnSendMsg2 (%d, 1, 2, 0, 1, 0, 1);", n)), sprintf ("_nwsys_%d not found!\n", n));
%! endfor
%! assert_no_live_records ();
%! clear -global pass_count

%!function [u, s, tn] = takes_away (t, y, s)
%!  ## At 1 the code terminates the second block, or runs it to its end.
%!  u = {[0 0 0], [0 0 0]};
%!  tn = 1;
%!  if (t == 1)
%!    s.action (s.blocks{2});
%!  endif
%!endfunction

%!test
%! ## a block that the user's code terminates, or runs to its end in a run
%! ## of its own, ends the outer run with an error; the other block ends too
%! for f = {@sfun_terminate, @(b) sim_blocks (b, 0.5)}
%!   s = struct ("blocks", {{sfun_start("bnnetwork", wired_params ()), sfun_start("bnnetwork", wired_params (2, 2))}}, ...
%!               "action", f{1});
%!   try
%!     sim_blocks (s.blocks, 3, @takes_away, s);
%!     error ("no error raised");
%!   catch err
%!     assert (err.message, "bnnetwork: no such block (terminated or never started)");
%!   end_try_catch
%!   assert (bnnetwork ("count"), 0);
%! endfor
%! assert_no_live_records ();

%!function [u, s, tn] = unloads (t, y, s)
%!  ## Unloads every module it can at every pass, and starts and ends a
%!  ## block of its own at 0.7.
%!  clear mex
%!  clear sfun_host bnnetwork bnwnetwork bnSendMsg2 bnGetMsg2
%!  if (t == 0.7)
%!    b = sfun_start ("bnnetwork", wired_params (2, 9));
%!    sfun_terminate (b);
%!  endif
%!  [u, s, tn] = traffic (t, y, s);
%!  tn = [tn 0.7](t < [tn 0.7]);
%!endfunction

%!test
%! ## user code that clears modules, or starts and ends blocks
%! ## of its own, leaves the run as it was
%! [~, s1] = sim_blocks (three_blocks (), 3, @traffic, traffic_state ());
%! [~, s2] = sim_blocks (three_blocks (), 3, @unloads, traffic_state ());
%! assert (s2.got, s1.got);
%! assert ([bnnetwork("count") bnwnetwork("count")], [0 0]);
%! assert_no_live_records ();

%!function [u, s, tn] = ticks (t, y, s)
%!  ## A pass every millisecond; the heap in use at passes 100 and 10,000.
%!  u = [0 0 0];
%!  tn = t + 1e-3;
%!  s.n += 1;
%!  if (s.n == 100 || s.n == 10000)
%!    s.heap(end+1) = heap_bytes ();
%!  endif
%!endfunction

%!test
%! ## 10,000 passes in one run leave the heap where it started once the run
%! ## ends, whatever the trace kept; without a trace it does not grow while
%! ## the run goes on either
%! s0 = struct ("n", 0, "heap", []);
%! warm = sim_blocks (sfun_start ("bnnetwork", wired_params ()), 0.01, @ticks, s0);
%! for mode = {"full", "none"}
%!   before = heap_bytes ();
%!   [tr, s] = sim_blocks (sfun_start ("bnnetwork", wired_params ()), 10 - 1.5e-3, @ticks, s0, "trace", mode{1});
%!   assert (s.n, 10000);
%!   if (strcmp (mode{1}, "none"))
%!     assert (diff (s.heap) < 64 * 1024);
%!   endif
%!   clear tr s
%!   grown = heap_bytes () - before;
%!   assert (grown < 64 * 1024);
%! endfor
%! assert_no_live_records ();
