## The state of a run comes back as it was given, carried through the
## passes by the user's function: nested far deeper than Octave's own
## recursion reaches, and sparse arrays with their room.

%!function [u, s, tn] = carries (t, y, s)
%!  ## Hands the state on as it came, for a pass every 0.25.
%!  u = 0;
%!  tn = t + 0.25;
%!endfunction

%!function u = inputs_only (t, y, s)
%!  u = 0;
%!endfunction

%!test
%! ## given in, carried through every pass, returned, and in trace.state
%! for kind = {"cell", "struct"}
%!   [tr, s, st] = sim_blocks (sfun_start ("counting_block", {}), 1, @carries, nested_value (kind{1}, 5e4, {}));
%!   assert (st.passes, 5);
%!   assert_nested (s, kind{1}, 5e4, {});
%!   assert_nested (tr.state, kind{1}, 5e4, {});
%! endfor
%! assert_no_live_records ();

%!test
%! ## a sparse array at levels 0 to 3, with or without a user function that
%! ## gives a state
%! sp = sparse ([1 3], [2 2], [5 7], 4, 3, 10);
%! for f = {@carries, @inputs_only, []}
%!   for d = 0:3
%!     for kind = {"cell", "struct"}
%!       [tr, s] = sim_blocks (sfun_start ("counting_block", {}), 1, f{1}, nested_value (kind{1}, d, sp));
%!       assert_nested (s, kind{1}, d, sp);
%!       assert_nested (tr.state, kind{1}, d, sp);
%!     endfor
%!   endfor
%! endfor
%! assert_no_live_records ();

%!function [u, s, tn] = keeps (t, y, s)
%!  u = 0;
%!  tn = [];
%!endfunction

%!test
%! ## a run's state, whatever its class, costs no heap once the run has ended:
%! ## 300 runs with a cell or a struct state keep what runs with a number keep
%! ## (the blocks' UserData, kept by design)
%! states = {1, {1, [2 3], "x"}, struct("a", {1, 2}, "b", "y"), {}};
%! per_run = zeros (size (states));
%! for k = 1:numel (states)
%!   sim_blocks (sfun_start ("counting_block", {}), 0.5, @keeps, states{k});
%!   before = heap_bytes ();
%!   for r = 1:300
%!     [~, s] = sim_blocks (sfun_start ("counting_block", {}), 0.5, @keeps, states{k});
%!   endfor
%!   per_run(k) = (heap_bytes () - before) / 300;
%!   assert (isequal (s, states{k}));
%! endfor
%! assert (all (per_run(2:end) - per_run(1) < 4), "bytes per run: %s", mat2str (per_run, 4));
