## bnCallBlockSystem: stepping a discrete block system from task code, per
## task and system, through the host's "exist", "simset" and "sim".

%!function [y, xn] = bs_probe (t, x, u)
%!  ## outputs: the state, then the inputs; next state: count the steps and
%!  ## add up the inputs
%!  if (nargin == 0)
%!    y = [10 20];
%!    return;
%!  endif
%!  y = [x u];
%!  xn = x + [1 sum(u)];
%!endfunction

%!function [y, xn] = bs_broken (t, x, u)
%!  if (nargin == 0)
%!    y = 0;
%!    return;
%!  endif
%!  error ("bs_broken: out of order");
%!endfunction

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!function b = blocks (name)
%!  s = kernel_standin ("state");
%!  all = [num2cell(s.tasks) num2cell(s.handlers)];
%!  for k = 1:numel (all)
%!    if (strcmp (all{k}.name, name))
%!      b = all{k}.blockList;
%!    endif
%!  endfor
%!endfunction

%!function kernel_running (name)
%!  kernel_standin ("create");
%!  bnCreateTask ("t", 1, 1, "sin");
%!  bnCreateTask ("u", 1, 1, "sin");
%!  bnCreateInterruptHandler ("h", 1, "sin");
%!  kernel_standin ("set", "running", name);
%!endfunction

%!test
%! ## no kernel: the notice alone, and no result
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! assert (evalc ("bnCallBlockSystem (1, 1, 'bs_probe')"), notice);
%! assert (evalc ("try, x = bnCallBlockSystem (1, 1, 'bs_probe'); catch, end"), notice);
%! assert (exist ("x", "var"), 0);

%!test
%! ## the argument tests in their order: a report, no result, no step
%! usage = "bnCallBlockSystem: Wrong number of input arguments!\nUsage: bnCallBlockSystem(nbrOutp, inpVec, blockname)";
%! no = "bnCallBlockSystem: nbrOutp must be a number";
%! ni = "bnCallBlockSystem: inpVec must contain numbers";
%! nb = "bnCallBlockSystem: blockname must be a non-empty string";
%! cases = {
%!   {1, 1},                           usage
%!   {1, 1, "bs_probe", 4},            usage
%!   {1+1i, 1, "bs_probe"},            no
%!   {[1 2], 1, "bs_probe"},           no
%!   {[], 1, "bs_probe"},              no
%!   {"1", 1, "bs_probe"},             no
%!   {int8(1), 1, "bs_probe"},         no
%!   {sparse(1), 1, "bs_probe"},       no
%!   {1, "a", "bs_probe"},             ni
%!   {1, int8(1), "bs_probe"},         ni
%!   {1, {1}, "bs_probe"},             ni
%!   {1, true, "bs_probe"},            ni
%!   {1, sparse([1 2]), "bs_probe"},   ni
%!   {1, 1, ""},                       nb
%!   {1, 1, 5},                        nb
%!   {1, 1, ["bs"; "bs"]},             nb
%! };
%! for i = 1:rows (cases)
%!   kernel_running ("t");
%!   unwind_protect
%!     args = cases{i, 1};
%!     clear x
%!     out = evalc ("try, x = bnCallBlockSystem (args{:}); catch, end");
%!     assert (out, report (cases{i, 2}));
%!     assert (exist ("x", "var"), 0);
%!     assert (kernel_standin ("state").error, true);
%!     assert (blocks ("t"), cell (1, 0));
%!   unwind_protect_cleanup
%!     kernel_standin ("destroy");
%!   end_unwind_protect
%! endfor
%! assert_no_live_records ();

%!test
%! ## each call is one step from the state the task's previous call left; the
%! ## inputs are every element in column order, real parts only; outputs
%! ## beyond the system's are 0
%! kernel_running ("t");
%! unwind_protect
%!   cases = {
%!     4,   [3 4],        [10 20 3 4]
%!     4,   5,            [11 27 5 0]
%!     2.9, [1 2; 3 4],   [12 32]
%!     0,   1+2i,         zeros(1, 0)
%!     -3,  7,            zeros(1, 0)
%!     3,   [],           [15 50 0]
%!     1,   zeros(0, 3),  16
%!   };
%!   for i = 1:rows (cases)
%!     r = bnCallBlockSystem (cases{i, 1}, cases{i, 2}, "bs_probe");
%!     assert (r, cases{i, 3});
%!     assert (class (r), "double");
%!   endfor
%!   ## a second task and a handler each start from the system's own state
%!   kernel_standin ("set", "running", "u");
%!   assert (bnCallBlockSystem (2, [], "bs_probe"), [10 20]);
%!   kernel_standin ("set", "running", "h");
%!   assert (bnCallBlockSystem (3, 8, "bs_probe"), [10 20 8]);
%!   assert (bnCallBlockSystem (2, [], "bs_probe"), [11 28]);
%!   kernel_standin ("set", "running", "t");
%!   assert (bnCallBlockSystem (2, [], "bs_probe"), [17 50]);
%!   assert (kernel_standin ("state").error, false);
%!   assert ({blocks("t") blocks("u") blocks("h")}, {{"bs_probe"}, {"bs_probe"}, {"bs_probe"}});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a system the host does not know: a report and zeros, and no record;
%! ## "exist" is asked on every call, with the name cut to 99 characters
%! global exist_calls
%! exist_calls = {};
%! spy = function_dir ("exist", {"function r = exist (varargin)", "  global exist_calls", ...
%!                          "  exist_calls{end+1} = varargin;", ...
%!                          "  r = builtin (\"exist\", varargin{:});", "endfunction"});
%! long = repmat ("q", 1, 120);
%! kernel_running ("t");
%! addpath (spy);
%! unwind_protect
%!   r = [];
%!   out = evalc ("r = bnCallBlockSystem (2, 1, 'bs_nosuch');");
%!   assert (out, report ("bnCallBlockSystem: Simulink block not in path!"));
%!   assert (r, [0 0]);
%!   assert (evalc ("r = bnCallBlockSystem (1, 1, long);"), ...
%!           report ("bnCallBlockSystem: Simulink block not in path!"));
%!   assert (r, 0);
%!   assert (blocks ("t"), cell (1, 0));
%!   bnCallBlockSystem (1, 1, "bs_probe");
%!   bnCallBlockSystem (1, 1, "bs_probe");
%!   assert (exist_calls, {{"bs_nosuch"}, {long(1:99)}, {"bs_probe"}, {"bs_probe"}});
%! unwind_protect_cleanup
%!   rmpath (spy);
%!   confirm_recursive_rmdir (false, "local");
%!   rmdir (spy, "s");
%!   kernel_standin ("destroy");
%!   clear -global exist_calls
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## what "sim" is given, and how its results are read: the state at time 1
%! ## (second row) is the next call's initial state, a result without one
%! ## keeps the state; the outputs are the first row's
%! global sim_calls sim_results
%! sim_calls = {};
%! spy = function_dir ("sim", {"function [t, x, y] = sim (varargin)", "  global sim_calls sim_results", ...
%!                        "  sim_calls{end+1} = varargin;", "  [t, x, y] = sim_results{:};", ...
%!                        "endfunction"});
%! kernel_running ("t");
%! addpath (spy);
%! unwind_protect
%!   steps = {
%!     ## result of sim: t, x, y           inputs   result       InitialState given
%!     {[], [1 2; 3 4], [5 6; 7 8]},       [9 8],   [5 6 0],     []
%!     {[], [1 2; 30 40; 50 60], [1 2]},   [],      [1 2 0],     [3 4]
%!     {[], [7 7], [4; 5]},                1+1i,    [4 0 0],     [30 40]
%!     {[], {1}, {2}},                     [2; 3],  [0 0 0],     [30 40]
%!     {[], zeros(2, 0), zeros(0, 3)},     [],      [0 0 0],     [30 40]
%!     {[], [], int8([1 2 3])},            [],      [0 0 0],     zeros(1, 0)
%!     {[], 5, [1 2 3]},                   [],      [1 2 3],     zeros(1, 0)
%!   };
%!   for i = 1:rows (steps)
%!     sim_results = steps{i, 1};
%!     r = bnCallBlockSystem (3, steps{i, 2}, "bs_probe");
%!     assert (r, steps{i, 3});
%!     c = sim_calls{end};
%!     assert (numel (c), 4);
%!     assert (c{1}, "bs_probe");
%!     assert (c{2}, 1);
%!     assert (c{4}, [0 real(steps{i, 2}(:)')]);
%!     o = c{3};
%!     assert ({o.Solver o.FixedStep o.MaxDataPoints o.OutputVariables}, ...
%!             {"FixedStepDiscrete", 1, 2, "xy"});
%!     assert (o.InitialState, steps{i, 4});
%!   endfor
%!   assert (numel (sim_calls), rows (steps));
%!   assert (kernel_standin ("state").error, false);
%! unwind_protect_cleanup
%!   rmpath (spy);
%!   confirm_recursive_rmdir (false, "local");
%!   rmdir (spy, "s");
%!   kernel_standin ("destroy");
%!   clear -global sim_calls sim_results
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## an error inside "sim" goes on to the caller; the record made for the
%! ## first call stays, and the next call starts from it
%! kernel_running ("t");
%! unwind_protect
%!   msg = "";
%!   try
%!     bnCallBlockSystem (1, 1, "bs_broken");
%!   catch err
%!     msg = err.message;
%!   end_try_catch
%!   assert (msg, "bs_broken: out of order");
%!   assert (blocks ("t"), {"bs_broken"});
%!   try
%!     bnCallBlockSystem (1, 1, "bs_broken");
%!   catch
%!   end_try_catch
%!   assert (blocks ("t"), {"bs_broken"});
%!   assert (bnCallBlockSystem (1, 1, "bs_probe"), 10);
%!   assert (blocks ("t"), {"bs_broken", "bs_probe"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## with nothing running: a report and zeros, after the "exist" test
%! kernel_running ("");
%! unwind_protect
%!   r = [];
%!   assert (evalc ("r = bnCallBlockSystem (2, 1, 'bs_probe');"), ...
%!           report ("bnCallBlockSystem: No running task!"));
%!   assert (r, [0 0]);
%!   assert (evalc ("r = bnCallBlockSystem (2, 1, 'bs_nosuch');"), ...
%!           report ("bnCallBlockSystem: Simulink block not in path!"));
%!   assert ({blocks("t") blocks("u") blocks("h")}, {cell(1, 0), cell(1, 0), cell(1, 0)});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the inputs are the elements in column order: the system echoes them
%! kernel_running ("t");
%! unwind_protect
%!   assert (bnCallBlockSystem (6, [1 2; 3 4], "bs_probe"), [10 20 1 3 2 4]);
%!   assert (bnCallBlockSystem (8, [1 2 3; 4 5 6], "bs_probe"), [11 30 1 4 2 5 3 6]);
%!   assert (bnCallBlockSystem (5, [7; 8; 9], "bs_probe"), [12 51 7 8 9]);
%!   assert (kernel_standin ("state").error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a longer name finds the system named by its first 99 characters: one
%! ## record, stepped from call to call whatever the tail
%! name = ["bs_" repmat("z", 1, 96)];
%! sys = function_dir (name, {["function [y, xn] = " name " (t, x, u)"], ...
%!                       "  if (nargin == 0)", "    y = 100;", "    return;", "  endif", ...
%!                       "  y = [x u];", "  xn = x + 1;", "endfunction"});
%! kernel_running ("t");
%! addpath (sys);
%! unwind_protect
%!   assert (bnCallBlockSystem (2, 5, [name "tail"]), [100 5]);
%!   assert (bnCallBlockSystem (2, 6, [name "other tail"]), [101 6]);
%!   assert (bnCallBlockSystem (2, 7, name), [102 7]);
%!   assert (blocks ("t"), {name});
%!   kernel_standin ("set", "running", "u");
%!   assert (bnCallBlockSystem (1, 0, [name repmat("w", 1, 40)]), 100);
%!   assert ({blocks("t") blocks("u")}, {{name}, {name}});
%!   assert (kernel_standin ("state").error, false);
%! unwind_protect_cleanup
%!   rmpath (sys);
%!   confirm_recursive_rmdir (false, "local");
%!   rmdir (sys, "s");
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
