## Every receiver of a broadcast gets a copy of its value, made before the
## sender's signal goes on. When one cannot be made (a value the host cannot
## copy), the frame ends unsent: nobody gets it, the sender is idle, its
## signal is off, and the block goes on; its output method raises the host's
## error once it has done its work. The copies of a handle object share it:
## it lives on until the last copy goes, and is deleted once.

%!function o = object_of (v)
%!  if (iscell (v))
%!    o = v{1};
%!  else
%!    o = v;
%!  endif
%!endfunction

%!test
%! d = value_classes ();
%! addpath (d);
%! global tally
%! unwind_protect
%!   refused = host_copy_error ({b4old()});
%!   ## the value, the errors the output method raises, whether nodes 2
%!   ## and 3 get it, the objects deleted as each copy goes in turn
%!   values = {
%!     "old-style object in a cell", @() {b4old()},  {refused}, false, {}
%!     "handle object in a cell",    @() {Tally(7)}, {},        true,  {[], 8}
%!     "handle object",              @() Tally(7),   {},        true,  {[], 8}
%!   };
%!   for protocol = 1:2
%!     for v = 1:rows (values)
%!       tally = struct ("deleted", [], "act", []);
%!       evalc ("b = sfun_start ('bnwnetwork', {protocol, 1, 3, 1000, 0, 20, -80, 2, 'off', '', 0.001, 3, 0});");
%!       u = {[0 0 0], [0 1 2], [0 0 0]};
%!       u{1}(1) = bnSendMsg2 (1, 1, 0, values{v, 2}(), 10, 0, 1);
%!       ## queued behind the broadcast, on the same trigger
%!       bnSendMsg2 (1, 1, 3, "next", 5, 0, 1);
%!       printed = evalc ("[t, errs] = step_errors (b, u, 0, 1); y = sfun_outputs (b, t);");
%!       got = {take_all(1, 2), take_all(1, 3)};
%!       kept = tally.deleted;
%!       objects = {};
%!       if (values{v, 4})
%!         ## one object for both copies
%!         objects = {object_of(got{1}{1}), object_of(got{2}{1})};
%!         got{1}{1} = [];
%!         got{2}{1} = [];
%!         objects{1}.id = 8;
%!         assert (objects{2}.id, 8);
%!       endif
%!       ## the block goes on: a unicast from node 2 reaches node 3
%!       u{1}(2) = bnSendMsg2 (1, 2, 3, 42, 10, 0, 1);
%!       printed = [printed, evalc("[t, later] = step_errors (b, u, t, 2); z = sfun_outputs (b, t);")];
%!       arrived = take_all (1, 3);
%!       sfun_terminate (b);
%!       ## alive until the last copy goes
%!       deleted = {};
%!       for k = 1:numel (objects)
%!         objects{k} = [];
%!         deleted{end+1} = tally.deleted;
%!       endfor
%!       ## the case first, so that a failure names it
%!       if (values{v, 4})
%!         expected = {{[]}, {[], "next"}};
%!       else
%!         expected = {{}, {"next"}};
%!       endif
%!       assert ({protocol, values{v, 1}, errs, printed, y{2}, y{3}, kept, got, later, z{2}, arrived, deleted},
%!               {protocol, values{v, 1}, values{v, 3}, "", [1 2 3], [0 0 0], [], expected, {}, [1 2 3], {42}, values{v, 5}});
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
