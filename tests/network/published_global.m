## A block writes its network into the global _nwsys_<n> at its start and
## clears it at its end. A value of the user's there, a handle object, goes
## only once the block's call is over: its delete method runs then, and
## whatever it calls (the network commands, the end of the block, the start
## of another block) finds everything in place.

%!function r = wrapped (f)
%!  ## f's result in a cell; {} when it gives none
%!  try
%!    r = {f()};
%!  catch
%!    r = {};
%!  end_try_catch
%!endfunction

%!function r = end_block ()
%!  ## ends the block whose call it is, by its handle; the module's blocks left
%!  global tally
%!  sfun_terminate (struct ("name", tally.module, "handle", gcbh ()));
%!  r = feval (tally.module, "count");
%!endfunction

%!function r = start_other ()
%!  ## starts wired network 2, for the test to end
%!  global tally
%!  tally.other = sfun_start ("bnnetwork", wired_params (2, 2));
%!  r = numel (whos ("global", "_nwsys_2"));
%!endfunction

%!function b = start_block (module)
%!  if (strcmp (module, "bnnetwork"))
%!    b = wired_net (3);
%!  else
%!    evalc ("b = sfun_start ('bnwnetwork', {1, 1, 3, 1000, 0, 20, -80, 2, 'off', '', 0.001, 0, 0});");
%!  endif
%!endfunction

%!function got = deliver (b)
%!  ## what node 2 gets of the frames at node 1 and one more sent now
%!  u = {[0 0 0]};
%!  if (strcmp (b.name, "bnwnetwork"))
%!    u = {[0 0 0], [0 1 2], [0 0 0]};
%!  endif
%!  u{1}(1) = bnSendMsg2 (1, 1, 2, "after", 10, 0, 1);
%!  step_block (b, u, 1);
%!  got = {};
%!  while (true)
%!    v = wrapped (@() bnGetMsg2 (1, 2, 1));
%!    if (isempty (v))
%!      break;
%!    endif
%!    got(end+1) = v;
%!  endwhile
%!endfunction

%!function put_tally (id)
%!  ## the user's value in the global
%!  global _nwsys_1
%!  _nwsys_1 = Tally (id);
%!endfunction

%!test
%! d = value_classes ();
%! addpath (d);
%! global tally
%! missing = "_nwsys_1 not found!\n";
%! ## the delete method's action; when the user's value was there before
%! ## the start: its result, what it printed and what node 2 gets after
%! ## (none: the block ended); when it was put there before the end: its
%! ## result and what it printed
%! actions = {
%!   "bnSendMsg2",    @() wrapped (@() bnSendMsg2 (1, 1, 2, 5, 10, 0, 1)), {1}, "", {5, "after"}, {}, missing
%!   "bnGetMsg2",     @() wrapped (@() bnGetMsg2 (1, 2, 1)),               {},  "", {"after"},    {}, missing
%!   "end the block", @end_block,                                          0,   "", "none",       0,  ""
%!   "another block", @start_other,                                        1,   "", {"after"},    1,  ""
%! };
%! unwind_protect
%!   for module = {"bnnetwork", "bnwnetwork"}
%!     for a = 1:rows (actions)
%!       tally = struct ("deleted", [], "act", actions{a, 2}, "result", "not run", "printed", "", ...
%!                       "module", module{1}, "other", []);
%!       put_tally (1);
%!       b = start_block (module{1});
%!       at_start = {tally.deleted, tally.result, tally.printed};
%!       got = "none";
%!       if (feval (module{1}, "count") > 0)
%!         got = deliver (b);
%!       endif
%!       sfun_terminate (b);
%!       if (! isempty (tally.other))
%!         sfun_terminate (tally.other);
%!       endif
%!       tally = struct ("deleted", [], "act", [], "result", "not run", "printed", "", ...
%!                       "module", module{1}, "other", []);
%!       b = start_block (module{1});
%!       put_tally (2);
%!       tally.act = actions{a, 2};
%!       sfun_terminate (b);
%!       at_end = {tally.deleted, tally.result, tally.printed};
%!       if (! isempty (tally.other))
%!         sfun_terminate (tally.other);
%!       endif
%!       ## the case first, so that a failure names it
%!       assert ({module{1}, actions{a, 1}, at_start, got, at_end, bnnetwork("count"), bnwnetwork("count")},
%!               {module{1}, actions{a, 1}, {1, actions{a, 3}, actions{a, 4}}, actions{a, 5}, ...
%!                {2, actions{a, 6}, actions{a, 7}}, 0, 0});
%!       assert_no_live_records ();
%!     endfor
%!   endfor
%! unwind_protect_cleanup
%!   if (exist ("b", "var"))
%!     sfun_terminate (b);
%!   endif
%!   if (isstruct (tally) && isfield (tally, "other") && ! isempty (tally.other))
%!     sfun_terminate (tally.other);
%!   endif
%!   clear -global tally _nwsys_1
%!   drop_dirs (d);
%! end_unwind_protect
%! assert_no_live_records ();
