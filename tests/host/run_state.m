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
