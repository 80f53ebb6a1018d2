## The network blocks call out while they set up (gcbh, set_param, when
## they publish their network) and when they terminate (clear of the
## global). A network being set up is not published yet, and a terminating
## one is gone already: user code there finds neither.

%!function hook (where)
%!  ## runs the global's action once, at its call-out, with what it prints
%!  global callout
%!  if (strcmp (callout.where, where) && ! callout.done)
%!    callout.done = true;
%!    try
%!      callout.printed = evalc ("callout.action ();");
%!    catch err
%!      callout.printed = err.message;
%!    end_try_catch
%!  endif
%!endfunction

%!function bind_kernel ()
%!  kernel_standin ("bind");
%!endfunction

%!test
%! global callout
%! dirs = {function_dir("gcbh", {"function h = gcbh ()", "  hook ('gcbh');", ...
%!           "  h = sfun_host ('current');", "endfunction"}), ...
%!         function_dir("set_param", {"function set_param (h, param, value)", "  hook ('set_param');", ...
%!           "  sfun_host ('set', h, value);", "endfunction"}), ...
%!         function_dir("clear", {"function clear (varargin)", ...
%!           "  if (nargin == 2 && strcmp (varargin{1}, 'global'))", "    hook ('clear');", "  endif", ...
%!           "  builtin ('clear', varargin{:});", "endfunction"})};
%! blocks = {"bnnetwork",  {1, 1, 3, 1000, 0, 0, [], 0, [], 0, 0, 0}
%!           "bnwnetwork", {1, 1, 3, 1000, 0, 20, -80, 2, "off", "", 0.001, 0, 0}};
%! ## the action, what it prints
%! actions = {
%!   @() bnSendMsg2 (1, 1, 2, 5, 10, 0, 1), "_nwsys_1 not found!\n"
%!   @bind_kernel,                          "kernel_standin: _nwsys_1 not found"
%! };
%! gone = "??? bnSendMsg: Network #1 not present!\n\n";
%! warning ("off", "Octave:shadowed-function", "local");
%! addpath (dirs{:});
%! unwind_protect
%!   for where = {"gcbh", "set_param", "clear"}
%!     for b = 1:rows (blocks)
%!       for a = 1:rows (actions)
%!         callout = struct ("where", where{1}, "action", actions{a, 1}, "done", false, "printed", "");
%!         kernel_standin ("create");
%!         bnCreateTask ("t", 1, 1, "sin");
%!         kernel_standin ("set", "running", "t");
%!         bnCreateInterruptHandler ("h", 1, "sin");
%!         bnInitNetwork (1, 1, "h");
%!         evalc ("blk = sfun_start (blocks{b, 1}, blocks{b, 2});");
%!         sfun_terminate (blk);
%!         ## the case first, so that a failure names it
%!         assert ({where{1}, b, a, callout.done, callout.printed, evalc("bnSendMsg (2, 5, 10)")},
%!                 {where{1}, b, a, true, actions{a, 2}, gone});
%!         kernel_standin ("destroy");
%!         assert_no_live_records ();
%!       endfor
%!     endfor
%!   endfor
%! unwind_protect_cleanup
%!   drop_dirs (dirs);
%!   kernel_standin ("destroy", "all");
%!   clear -global callout
%! end_unwind_protect
%! assert_no_live_records ();
