## Every receiver of a broadcast gets a copy of its value, made before the
## sender's signal goes on. When one cannot be made (a value the host cannot
## copy), the frame ends unsent: nobody gets it, the sender is idle, its
## signal is off, and the block goes on; its output method raises the host's
## error once it has done its work. The copies of a handle object share it:
## it lives on until the last copy goes, and is deleted once.

%!test
%! d = value_classes ();
%! addpath (d);
%! global tally
%! unwind_protect
%!   values = broadcast_values ();
%!   for protocol = 1:2
%!     for v = 1:rows (values)
%!       tally = struct ("deleted", [], "act", []);
%!       evalc ("b = sfun_start ('bnwnetwork', {protocol, 1, 3, 1000, 0, 20, -80, 2, 'off', '', 0.001, 3, 0});");
%!       r = broadcast_outcome (b, {[0 0 0], [0 1 2], [0 0 0]}, values{v, 2});
%!       ## the case first, so that a failure names it; the sender's signal
%!       ## is off, and the block goes on: a unicast from node 2 reaches node 3
%!       assert ({protocol, values{v, 1}, r.errs, r.printed, r.y{2}, r.y{3}, r.kept, r.got, r.shared, r.later, ...
%!                r.z{2}, r.arrived, r.deleted},
%!               {protocol, values{v, 1}, values{v, 3}, "", [1 2 3], [0 0 0], [], values{v, 4}, values{v, 5}, {}, ...
%!                [1 2 3], {42}, values{v, 6}});
%!       assert_no_live_records ();
%!     endfor
%!   endfor
%! unwind_protect_cleanup
%!   if (exist ("b", "var"))
%!     sfun_terminate (b);
%!   endif
%!   clear -global tally
%!   drop_dirs (d);
%! end_unwind_protect
%! assert_no_live_records ();
