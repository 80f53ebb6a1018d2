## The block glue: handles it refuses, sizes it cannot have, and user code
## called from inside a block's method that comes back to the block.

%!function p = wl (varargin)
%!  ## WLAN network 1 of 2 nodes at 1000 units/s, 20 dBm, threshold -80 dBm,
%!  ## the user's path loss from the global; pairs set parameter k to v.
%!  p = {1, 1, 2, 1000, 0, 20, -80, 2, "on", "glue_loss", 0.001, 0, 0};
%!  for k = 1:2:numel (varargin)
%!    p{varargin{k}} = varargin{k+1};
%!  endfor
%!endfunction

%!function P = glue_loss (P, sender, xs, ys, receiver, xr, yr, t)
%!  ## Every other node hears 1e-6 W; the global's action runs at the first
%!  ## call, with its message kept.
%!  global glue
%!  if (! glue.done)
%!    glue.done = true;
%!    try
%!      glue.action ();
%!    catch err
%!      glue.message = err.message;
%!    end_try_catch
%!  endif
%!  if (sender != receiver)
%!    P = 1e-6;
%!  endif
%!endfunction

%!function set_action (f)
%!  global glue
%!  glue = struct ("action", f, "done", false, "message", "", "inner", []);
%!endfunction

%!function unload ()
%!  clear mex
%!  clear bnwnetwork sfun_host
%!endfunction

%!function start_inner ()
%!  global glue
%!  evalc ("glue.inner = sfun_start ('bnwnetwork', wl (2, 2, 3, 5));");
%!endfunction

%!test
%! ## handles that are no finite integer-valued real scalar are refused for
%! ## every call, and the running blocks go on
%! a = sfun_start ("bnnetwork", wired_params ());
%! b = sfun_start ("bnnetwork", wired_params (2, 2));
%! want = "bnnetwork: block handle expected (a finite, integer-valued real scalar)";
%! for h = {NaN, Inf, -Inf, 1.5, "1", 1i, [a.handle b.handle], [], {a.handle}, int32(a.handle)}
%!   for call = {{"terminate"}, {"outputs", 0}, {"zc", 0, [0 0 0]}, {"start", wired_params()}}
%!     try
%!       bnnetwork (call{1}{1}, h{1}, call{1}{2:end});
%!       error ("no error raised");
%!     catch err
%!       assert (err.message, want);
%!     end_try_catch
%!   endfor
%! endfor
%! assert (bnnetwork ("count"), 2);
%! r = bnSendMsg2 (1, 1, 2, 42, 3, 0, 1);
%! [tr, s] = sim_blocks ({a, b}, 5, @(t, y, s) deal ({[r 0 0], [0 0 0]}, s, []), []);
%! assert (tr.y{1}{1}(end, :), [0 1 0]);
%! assert (bnGetMsg2 (1, 2, 1), 42);
%! assert (bnnetwork ("count"), 0);
%! assert_no_live_records ();

%!test
%! ## a block as wide as 2^31-1 nodes cannot be had: set-up ends with the
%! ## out-of-memory status, nothing is left behind
%! n = bnnetwork ("count");
%! try
%!   sfun_start ("bnnetwork", wired_params (3, 2^31 - 1));
%!   error ("no error raised");
%! catch err
%!   assert (err.message, "Out of memory");
%! end_try_catch
%! assert (bnnetwork ("count"), n);
%! assert (isempty (whos ("global", "_nwsys_1")));
%! assert_no_live_records ();

%!test
%! ## ports the machine cannot hold end set-up with the out-of-memory
%! ## status, whatever the block itself allows; ports that fit work
%! for w = [2^31 - 1, 2^30]
%!   try
%!     sfun_start ("wide_block", {w});
%!     error ("no error raised");
%!   catch err
%!     assert (err.message, "Out of memory");
%!   end_try_catch
%! endfor
%! assert (wide_block ("count"), 0);
%! blk = sfun_start ("wide_block", {1000});
%! tr = sim_blocks (blk, 1, @(t, y, s) deal (1:1000, s, []), []);
%! assert (tr.y{1}{1}(end, :), 1:1000);
%! assert (wide_block ("count"), 0);

%!test
%! ## a path-loss function that terminates its own block is refused; the
%! ## block runs on, delivers, and is terminated at the end of the run
%! set_action (@() sfun_terminate (struct ("name", "bnwnetwork", "handle", gcbh ())));
%! [~, s] = wireless_run (wl (), [0.001 0 1 100], 0.3, [0 3; 0 4]);
%! global glue
%! want = sprintf ("bnwnetwork: block %d is running a method; it cannot be terminated or entered again now", ...
%!                 sfun_host ("new") - 1);
%! assert (glue.message, want);
%! assert (s.got, [0.101 1 1 -30], 1e-9);
%! assert (bnwnetwork ("count"), 0);
%! assert_no_live_records ();
%! clear -global glue

%!test
%! ## nor may it run its own block's methods again, or run it in a driver
%! for f = {@() sfun_outputs (struct ("name", "bnwnetwork", "handle", gcbh ()), 0), ...
%!          @() sim_blocks (struct ("name", "bnwnetwork", "handle", gcbh ()), 1)}
%!   set_action (f{1});
%!   [~, s] = wireless_run (wl (), [0.001 0 1 100], 0.3, [0 3; 0 4]);
%!   global glue
%!   assert (regexp (glue.message, "^bnwnetwork: block \\d+ is running a method; it cannot be terminated or entered again now$", "once"), 1);
%!   assert (s.got, [0.101 1 1 -30], 1e-9);
%! endfor
%! assert (bnwnetwork ("count"), 0);
%! assert_no_live_records ();
%! clear -global glue

%!test
%! ## a block of the same module started from inside the path-loss function
%! ## leaves the running block its own network: the delivery is right and
%! ## the new block's nodes hear nothing
%! set_action (@start_inner);
%! [~, s] = wireless_run (wl (), [0.001 0 1 100], 0.3, [0 3; 0 4]);
%! global glue
%! assert (glue.message, "");
%! assert (s.got, [0.101 1 1 -30], 1e-9);
%! assert (bnwnetwork ("count"), 1);
%! for i = 0:4
%!   nd = wireless_probe ("node", 2, i);
%!   assert (nd.signalLevels, zeros (1, 5));
%! endfor
%! sfun_terminate (glue.inner);
%! assert (bnwnetwork ("count"), 0);
%! assert_no_live_records ();
%! clear -global glue

%!test
%! ## a path-loss function that unloads the modules it can: the block runs
%! ## on and ends as usual
%! set_action (@unload);
%! [~, s] = wireless_run (wl (), [0.001 0 1 100], 0.3, [0 3; 0 4]);
%! global glue
%! assert (glue.message, "");
%! assert (s.got, [0.101 1 1 -30], 1e-9);
%! assert (bnwnetwork ("count"), 0);
%! assert_no_live_records ();
%! clear -global glue

%!test
%! ## the glue's own errors read once, with the module's name in front
%! blk = sfun_start ("bnnetwork", wired_params ());
%! h = blk.handle;
%! cases = {{}, "bnnetwork: this block runs under the block driver (sfun_start)";
%!          {1}, "bnnetwork: this block runs under the block driver (sfun_start)";
%!          {"zc"}, "bnnetwork: block handle expected (a finite, integer-valued real scalar)";
%!          {"fly", h}, "bnnetwork: unknown block driver call";
%!          {"start", h + 1000, 1}, "bnnetwork: start takes a handle and a cell array of parameters";
%!          {"start", h, wired_params()}, "bnnetwork: block handle already in use";
%!          {"zc", h}, "bnnetwork: zc takes a handle, a time and the inputs";
%!          {"zc", h, [0 1], [0 0 0]}, "bnnetwork: zc takes a handle, a time and the inputs";
%!          {"zc", h, 0}, "bnnetwork: 1 input port signal(s) expected, 0 given";
%!          {"zc", h, 0, [0 0 0], 1}, "bnnetwork: 1 input port signal(s) expected, 2 given";
%!          {"zc", h, 0, [0 0]}, "bnnetwork: input port 1 takes a real double vector of 3 element(s)";
%!          {"zc", h, 0, int8([0 0 0])}, "bnnetwork: input port 1 takes a real double vector of 3 element(s)";
%!          {"zc", h, 0, [0 0 1i]}, "bnnetwork: input port 1 takes a real double vector of 3 element(s)";
%!          {"outputs", h}, "bnnetwork: outputs takes a handle and a time";
%!          {"outputs", h + 1000, 0}, "bnnetwork: no such block (terminated or never started)";
%!          {"terminate", h, 1}, "bnnetwork: terminate takes a handle"};
%! for k = 1:rows (cases)
%!   try
%!     bnnetwork (cases{k, 1}{:});
%!     error ("no error raised");
%!   catch
%!     assert (lasterr (), cases{k, 2});
%!   end_try_catch
%! endfor
%! assert (bnnetwork ("count"), 1);
%! sfun_terminate (blk);
%! bnnetwork ("terminate", h);  # a second call does nothing
%! assert_no_live_records ();

%!function d = user_set_param ()
%!  ## A set_param of the user's that first runs the global's action once
%!  ## (its error kept in the global when it catches it).
%!  d = function_dir ("set_param", {
%!    "function set_param (h, p, v)"
%!    "  global sp"
%!    "  if (! isempty (sp.action))"
%!    "    a = sp.action;"
%!    "    sp.action = '';"
%!    "    if (sp.catches)"
%!    "      try"
%!    "        eval (a);"
%!    "      catch err"
%!    "        sp.message = err.message;"
%!    "      end_try_catch"
%!    "    else"
%!    "      eval (a);"
%!    "    endif"
%!    "  endif"
%!    "  sfun_host ('set', h, v);"
%!    "endfunction"});
%!endfunction

%!test
%! ## a start entered again under its own handle from user code that the
%! ## start calls is refused, and leaves nothing: the outer start goes on,
%! ## or fails with that error when the user's code lets it through; user
%! ## code that unlocks and clears the module there changes nothing either
%! global sp
%! d = user_set_param ();
%! warning ("off", "Octave:shadowed-function", "local");
%! addpath (d);
%! again = "evalc ('%s (\"start\", gcbh (), %s);')";
%! unload = "munlock ('%s'); clear ('%s'); clear mex";
%! mods = {"bnnetwork", "wired_params (2, 2)", wired_params(), [0 0 0];
%!         "bnwnetwork", "wl (2, 2)", wl(9, "off"), {{[0 0], [0 10], [0 0]}}};
%! unwind_protect
%!   for m = 1:rows (mods)
%!     [name, inner, p, u0] = mods{m, :};
%!     cases = {sprintf(again, name, inner), true, [name ": block handle already in use"];
%!              sprintf(again, name, inner), false, [name ": block handle already in use"];
%!              sprintf(unload, name, name), true, ""};
%!     for k = 1:rows (cases)
%!       sp = struct ("action", cases{k, 1}, "catches", cases{k, 2}, "message", "");
%!       try
%!         evalc ("b = sfun_start (name, p);");
%!         err = "";
%!       catch e
%!         err = e.message;
%!       end_try_catch
%!       assert (isempty (whos ("global", "_nwsys_2")));
%!       if (cases{k, 2})
%!         assert ({err, sp.message}, {"", cases{k, 3}});
%!         assert (feval (name, "count"), 1);
%!         tr = sim_blocks (b, 1, @(t, y, s) deal (u0, s, []), []);
%!         assert (rows (tr.t) > 0);
%!       else
%!         assert (err, cases{k, 3});
%!       endif
%!       assert (feval (name, "count"), 0);
%!       assert (isempty (whos ("global", "-regexp", "^_nwsys_")));
%!       assert_no_live_records ();
%!     endfor
%!     clear (name);
%!     assert (image_mapped (file_in_loadpath ([name ".mex"])), false);
%!   endfor
%! unwind_protect_cleanup
%!   rmpath (d);
%!   confirm_recursive_rmdir (false, "local");
%!   rmdir (d, "s");
%!   clear -global sp
%! end_unwind_protect

%!test
%! ## a start under a handle the caller chose takes that handle: no block
%! ## started later gets it, and its UserData stays its own
%! h = sfun_host ("new") + 1;
%! assert (sfun_host ("call", h, "bnnetwork", "start", wired_params (2, 2)), "");
%! mine = sfun_userdata (struct ("handle", h));
%! b = sfun_start ("bnnetwork", wired_params ());
%! assert (b.handle != h);
%! assert (sfun_userdata (struct ("handle", h)), mine);
%! assert (bnnetwork ("count"), 2);
%! sfun_terminate (b);
%! sfun_terminate (struct ("name", "bnnetwork", "handle", h));
%! assert (bnnetwork ("count"), 0);
%! assert_no_live_records ();
