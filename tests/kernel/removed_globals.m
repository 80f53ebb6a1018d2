## The globals that name a record (_nwsys_<n> of a network block, _rtsys of
## the stand-in kernel) go with the record, whatever a user's clear.m ahead
## on the path makes of the "clear global" call that removes them: the
## commands then find nothing. A clear.m that destroys kernels itself finds
## what is left.

%!function d = clear_dir (body)
%!  ## a clear.m that runs body on "clear global ..." and clears otherwise
%!  d = function_dir ("clear", [{"function clear (varargin)", ...
%!                               "  if (nargin == 2 && strcmp (varargin{1}, 'global'))"}, ...
%!                              body, {"    return;", "  endif", ...
%!                                     "  builtin ('clear', varargin{:});", "endfunction"}]);
%!endfunction

%!function out = after_block (name, params)
%!  ## what the commands print once the block has terminated
%!  b = sfun_start (name, params);
%!  bnSendMsg2 (1, 1, 2, {1, 2}, 10, 0, 1);
%!  sfun_terminate (b);
%!  out = {evalc("bnSendMsg2 (1, 1, 2, 5, 10, 0, 1)"), evalc("bnGetMsg2 (1, 2, 1)")};
%!endfunction

%!function out = after_kernel ()
%!  ## what the commands print once the kernel is destroyed
%!  kernel_standin ("create");
%!  bnCreateTask ("t", 1, 1, "sin", {1});
%!  kernel_standin ("set", "running", "t");
%!  kernel_standin ("destroy");
%!  out = {evalc("bnCreateTask ('u', 1, 1, 'sin')"), evalc("bnSetData ('t', 2)")};
%!endfunction

%!test
%! ## a clear.m that ignores "clear global ...", and one that raises an error
%! nonet = "_nwsys_1 not found!\n";
%! nokernel = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! wired = {1, 1, 3, 1000, 0, 0, [], 0, [], 0, 0, 0};
%! wireless = {1, 1, 3, 1000, 0, 20, -80, 2, "off", "", 0.001, 0, 0};
%! warning ("off", "Octave:shadowed-function", "local");
%! for body = {{}, {"    error ('clear.m: not today');"}}
%!   d = clear_dir (body{1});
%!   addpath (d);
%!   unwind_protect
%!     evalc ("got = {after_block('bnnetwork', wired), after_block('bnwnetwork', wireless), after_kernel()};");
%!   unwind_protect_cleanup
%!     drop_dirs (d);
%!   end_unwind_protect
%!   assert (got, {{nonet, nonet}, {nonet, nonet}, {nokernel, nokernel}});
%!   assert_no_live_records ();
%! endfor
%! clear -global _nwsys_1 _rtsys

%!test
%! ## a clear.m that destroys the current kernel, or all kernels, on "clear
%! ## global ..." (once), then clears or ignores the call
%! global reentered
%! nokernel = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! ## what clear.m runs, whether it clears then, which of three kernels the
%! ## outer destroy is asked for (the last is current), what is left
%! cases = {
%!   "kernel_standin ('destroy')",        true,  {},      {"k1", "k2"}
%!   "kernel_standin ('destroy')",        false, {},      {"k1", "k2"}
%!   "kernel_standin ('destroy', 'all')", true,  {},      {}
%!   "kernel_standin ('destroy', 'all')", false, {},      {}
%!   "kernel_standin ('destroy')",        true,  {"all"}, {}
%!   "kernel_standin ('destroy', 'all')", false, {"all"}, {}
%! };
%! warning ("off", "Octave:shadowed-function", "local");
%! for i = 1:rows (cases)
%!   body = {"    global reentered", "    if (! reentered.done)", "      reentered.done = true;", ...
%!           "      try", ["        " cases{i, 1} ";"], "      catch err", ...
%!           "        reentered.msg = err.message;", "      end_try_catch", "    endif"};
%!   if (cases{i, 2})
%!     body{end+1} = "    builtin ('clear', varargin{:});";
%!   endif
%!   d = clear_dir (body);
%!   k = zeros (1, 3);
%!   for j = 1:3
%!     k(j) = kernel_standin ("create");
%!     bnCreateTask (sprintf ("k%d", j), 1, 1, "sin", {j});
%!     kernel_standin ("set", "running", sprintf ("k%d", j));
%!   endfor
%!   reentered = struct ("done", false, "msg", "");
%!   addpath (d);
%!   unwind_protect
%!     kernel_standin ("destroy", cases{i, 3}{:});
%!   unwind_protect_cleanup
%!     drop_dirs (d);
%!   end_unwind_protect
%!   ## an inner destroy of the current kernel finds none: the outer one took it
%!   msg = "";
%!   if (strcmp (cases{i, 1}, "kernel_standin ('destroy')"))
%!     msg = "kernel_standin: no current kernel";
%!   endif
%!   assert ({i, reentered.done, reentered.msg, evalc("bnCreateTask ('x', 1, 1, 'sin')")}, {i, true, msg, nokernel});
%!   left = {};
%!   for j = 1:2
%!     try
%!       kernel_standin ("select", k(j));
%!       left{end+1} = kernel_standin ("state").tasks.name;
%!     catch
%!     end_try_catch
%!   endfor
%!   assert ({i, left}, {i, cases{i, 4}});
%!   kernel_standin ("destroy", "all");
%!   assert_no_live_records ();
%! endfor
%! clear -global reentered _rtsys
