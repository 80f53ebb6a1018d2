## A value that the system keeps may hold the last reference to a handle
## object, whose delete method is user code: it runs when the system lets go
## of the value, and may call any command, end the block or destroy the
## kernel. The system lets go of a value only once it uses nothing more.

%!function d = doomed_dir ()
%!  ## class Doomed: its delete method counts and runs the global's action once
%!  d = function_dir ("Doomed", {"classdef Doomed < handle", "  methods", ...
%!    "    function delete (obj)", "      global doom", "      doom.deleted++;", ...
%!    "      if (! isempty (doom.act))", "        a = doom.act;", "        doom.act = [];", ...
%!    "        try", "          doom.printed = evalc ('a ();');", "        catch err", ...
%!    "          doom.msg = err.message;", "        end_try_catch", "      endif", ...
%!    "    endfunction", "  endmethods", "endclassdef"});
%!endfunction

%!function [t, x, y] = spy_sim (model, timespan, opts, ut)
%!  t = [0; 1];
%!  x = [0; 1];
%!  y = [7; 7];
%!endfunction

%!function r = case_setdata ()
%!  ## the task's old data goes at the end of bnSetData
%!  global doom
%!  kernel_standin ("create");
%!  bnCreateTask ("t", 1, 1, "sin", {Doomed()});
%!  doom.act = @() kernel_standin ("destroy");
%!  bnSetData ("t", 1);
%!  r = evalc ("bnGetData ('t')");
%!endfunction

%!function r = case_discard ()
%!  ## the discarded frames go at the end of bnDiscardUnsentMessages
%!  global doom
%!  b = bound_wired ();
%!  bnSendMsg (2, Doomed (), 10);
%!  bnSendMsg (2, {Doomed()}, 10);
%!  doom.act = @() sfun_terminate (b);
%!  r = {bnDiscardUnsentMessages(1), bnnetwork("count"), kernel_standin("state").handlers.network.bound};
%!  kernel_standin ("destroy");
%!endfunction

%!function r = case_terminate ()
%!  ## the frames go with the block; the kernel's interface no longer reaches it
%!  global doom
%!  b = bound_wired ();
%!  bnSendMsg (2, Doomed (), 10);
%!  bnSendMsg (2, Doomed (), 10);
%!  doom.act = @() bnSendMsg (2, 5, 10);
%!  sfun_terminate (b);
%!  r = kernel_standin ("state").handlers.network.bound;
%!  kernel_standin ("destroy");
%!endfunction

%!function r = case_dropped ()
%!  ## a wireless frame dropped after its retries goes once the method is done
%!  global doom
%!  b = sfun_start ("bnwnetwork", {1, 1, 3, 1000, 0, 20, -80, 2, "off", "", 0.001, 0, 0});
%!  trig = bnSendMsg2 (1, 1, 3, Doomed (), 10, 0, 1);
%!  doom.act = @() bnSendMsg2 (1, 1, 2, "after", 10, 0, 1);
%!  t = 0;
%!  while (t < 1)
%!    sfun_outputs (b, t);
%!    t += sfun_zc (b, t, [trig 0 0], [0 1 1e6], [0 0 0]);
%!  endwhile
%!  r = bnGetMsg2 (1, 2, 1);
%!  sfun_terminate (b);
%!endfunction

%!function r = case_block_state ()
%!  ## simset's initial state goes once the step's state replaced it
%!  global doom
%!  kernel_standin ("create");
%!  bnCreateTask ("t", 1, 1, "sin");
%!  kernel_standin ("set", "running", "t");
%!  doom.act = @() kernel_standin ("destroy");
%!  r = bnCallBlockSystem (1, 0, "bs_plain");
%!endfunction

%!test
%! global doom
%! nokernel = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! gone = "??? bnSendMsg: Network #1 not present!\n\n";
%! dirs = {doomed_dir(), ...
%!         function_dir("simset", {"function opts = simset (varargin)", ...
%!           "  opts = struct ('Solver', 'FixedStepDiscrete', 'FixedStep', 1, 'MaxDataPoints', 2, ...", ...
%!           "                 'OutputVariables', 'xy', 'InitialState', Doomed ());", "endfunction"}), ...
%!         function_dir("sim", {"function [t, x, y] = sim (varargin)", ...
%!           "  [t, x, y] = spy_sim (varargin{:});", "endfunction"}), ...
%!         function_dir("bs_plain", {"function [y, xn] = bs_plain (t, x, u)", "  y = 0;", "  xn = 0;", ...
%!           "endfunction"})};
%! ## the case, its result, the deletes, what the action printed, its error
%! cases = {
%!   @case_setdata,     nokernel,        1, "",   ""
%!   @case_discard,     {2, 0, false},   2, "",   ""
%!   @case_terminate,   false,           2, gone, ""
%!   @case_dropped,     "after",         1, "",   ""
%!   @case_block_state, 7,               1, "",   ""
%! };
%! warning ("off", "Octave:shadowed-function", "local");
%! addpath (dirs{:});
%! unwind_protect
%!   for i = 1:rows (cases)
%!     doom = struct ("deleted", 0, "act", [], "printed", "", "msg", "");
%!     evalc ("r = cases{i, 1} ();");
%!     assert ({i, r, doom.deleted, doom.printed, doom.msg}, {i, cases{i, 2:end}});
%!     kernel_standin ("destroy", "all");
%!     assert_no_live_records ();
%!   endfor
%! unwind_protect_cleanup
%!   drop_dirs (dirs);
%!   kernel_standin ("destroy", "all");
%!   clear -global doom
%! end_unwind_protect
%! assert_no_live_records ();
