## A block's UserData comes back through set_param and sfun_userdata as it
## was given: nested far deeper than Octave's own recursion reaches, and
## sparse arrays with their room.

%!test
%! ## 5e4 levels of cells or structs, and a sparse array with room for more
%! ## elements than it holds at levels 0 to 3, twice each
%! sp = sparse ([1 3], [2 2], [5 7], 4, 3, 10);
%! c = {"cell", 5e4, {}; "struct", 5e4, struct()};
%! for d = 0:3
%!   c(end+1:end+2, :) = {"cell", d, sp; "struct", d, sp};
%! endfor
%! h = sfun_host ("new");
%! blk = struct ("name", "bnnetwork", "handle", h);
%! for k = 1:rows (c)
%!   v = nested_value (c{k, :});
%!   set_param (h, "UserData", v);
%!   clear v
%!   assert_nested (sfun_userdata (blk), c{k, :});
%!   if (c{k, 2} < 5e4)
%!     assert_nested (sfun_userdata (blk), c{k, :});
%!   endif
%! endfor
%! set_param (h, "UserData", []);
%! assert (sfun_userdata (blk), []);
%! assert_no_live_records ();
