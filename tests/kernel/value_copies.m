## Every command that keeps or hands out a value copies it without calling
## Octave by name: a user's deal.m ahead on the path never runs inside one,
## so what it would do there (end the block, destroy or switch the kernel)
## cannot happen under the command. Sparse arrays at any level of cells and
## structs come back whole, nzmax included.

%!function v = sample ()
%!  ## sparse arrays of each kind at the first four levels
%!  s = spalloc (3, 3, 7);
%!  s(1, 1) = 1;
%!  s(3, 2) = 2;
%!  inner = struct ("z", spalloc (2, 2, 5), "c", {{sparse([0 1; 2 0]), 1i*sparse(2)}});
%!  v = {s, struct("a", {sparse(true), {sparse(1, 4), {inner}}}, "b", "text"), int8([1 2]), {}};
%!endfunction

%!function same (a, b, where)
%!  ## a and b alike in class, size, sparsity, nzmax and values, at every level
%!  assert ({where, class(a), size(a), issparse(a)}, {where, class(b), size(b), issparse(b)});
%!  if (iscell (a))
%!    for k = 1:numel (a)
%!      same (a{k}, b{k}, sprintf ("%s{%d}", where, k));
%!    endfor
%!  elseif (isstruct (a))
%!    assert ({where, fieldnames(a)}, {where, fieldnames(b)});
%!    f = fieldnames (a);
%!    for k = 1:numel (a)
%!      for j = 1:numel (f)
%!        same (a(k).(f{j}), b(k).(f{j}), sprintf ("%s(%d).%s", where, k, f{j}));
%!      endfor
%!    endfor
%!  else
%!    if (issparse (a))
%!      assert ({where, nzmax(a), iscomplex(a)}, {where, nzmax(b), iscomplex(b)});
%!    endif
%!    assert (isequal (a, b), true, where);
%!  endif
%!endfunction

%!function terminates (b)
%!  ## the action ends the block of the road
%!  global ACT
%!  ACT = @() sfun_terminate (b);
%!endfunction

%!function k = kernel_on_net (node)
%!  ## a kernel of one running task "t" on node of network 1; the action
%!  ## destroys it
%!  global ACT
%!  k = kernel_standin ("create");
%!  bnCreateTask ("t", 1, 1, "sin", 0);
%!  kernel_standin ("set", "running", "t");
%!  if (node > 0)
%!    bnCreateInterruptHandler ("h", 1, "sin");
%!    bnInitNetwork (1, node, "h");
%!    kernel_standin ("bind");
%!  endif
%!  ACT = @() kernel_standin ("destroy");
%!endfunction

%!function got = kernel_send (v)
%!  b = sfun_start ("bnnetwork", {1, 1, 3, 1000, 0, 0, [], 0, [], 0, 0, 0});
%!  kernel_on_net (1);
%!  bnSendMsg (2, v, 10);
%!  step_block (b, {[1 0 0]}, 1);
%!  got = {bnGetMsg2(1, 2, 1)};
%!  kernel_standin ("destroy");
%!  sfun_terminate (b);
%!endfunction

%!function got = kernel_get (v)
%!  b = sfun_start ("bnnetwork", {1, 1, 3, 1000, 0, 0, [], 0, [], 0, 0, 0});
%!  kernel_on_net (2);
%!  r = bnSendMsg2 (1, 1, 2, v, 10, 0, 1);
%!  step_block (b, {[r 0 0]}, 1);
%!  got = {bnGetMsg()};
%!  kernel_standin ("destroy");
%!  sfun_terminate (b);
%!endfunction

%!function got = task_data (how, v)
%!  kernel_on_net (0);
%!  switch (how)
%!    case "set"
%!      bnSetData ("t", v);
%!      got = {bnGetData("t"), kernel_standin("state").tasks(1).data};
%!    case "create"
%!      bnCreateTask ("u", 1, 1, "sin", v);
%!      got = {bnGetData("u"), kernel_standin("state").tasks(2).data};
%!  endswitch
%!  kernel_standin ("destroy");
%!endfunction

%!function got = mailbox (how, v)
%!  ## the action switches to another kernel, which has no such mailbox
%!  global ACT
%!  other = kernel_standin ("create");
%!  kernel_on_net (0);
%!  ACT = @() kernel_standin ("select", other);
%!  bnCreateMailbox ("mb", 2);
%!  switch (how)
%!    case "post"
%!      bnPost ("mb", v);
%!      buffered = kernel_standin ("state").mailboxes(1).buffer{1};
%!      bnFetch ("mb");
%!      got = {buffered, bnRetrieve("mb")};
%!    case "try"
%!      assert (bnTryPost ("mb", v), 1);
%!      got = {bnTryFetch("mb")};
%!  endswitch
%!  kernel_standin ("destroy", "all");
%!endfunction

%!function [t, x, y] = spy_sim (model, timespan, opts, ut)
%!  ## stands in for "sim": keeps the options it was given
%!  global SIMOPTS
%!  SIMOPTS{end+1} = opts.Extra;
%!  t = [0; 1];
%!  x = [0; 1];
%!  y = [7; 7];
%!endfunction

%!function [y, xn] = bs_plain (t, x, u)
%!  if (nargin == 0)
%!    y = 0;
%!    return;
%!  endif
%!  y = 1;
%!  xn = x;
%!endfunction

%!function got = block_system (v)
%!  ## simset's options hold v; sim sees them at each step
%!  global SIMOPTS SIMEXTRA
%!  SIMOPTS = {};
%!  SIMEXTRA = v;
%!  kernel_on_net (0);
%!  r = [bnCallBlockSystem(1, 0, "bs_plain"), bnCallBlockSystem(1, 0, "bs_plain")];
%!  assert (r, [7 7]);
%!  kernel_standin ("destroy");
%!  got = SIMOPTS;
%!endfunction

%!test
%! global ACT DEALT
%! dirs = {function_dir("deal", {"function varargout = deal (varargin)", ...
%!           "  global ACT DEALT", "  DEALT++;", ...
%!           "  if (! isempty (ACT)), a = ACT; ACT = []; a (); end", ...
%!           "  varargout = varargin;", "endfunction"}), ...
%!         function_dir("simset", {"function opts = simset (varargin)", "  global SIMEXTRA", ...
%!           "  opts = struct ('Solver', 'FixedStepDiscrete', 'FixedStep', 1, 'MaxDataPoints', 2, ...", ...
%!           "                 'OutputVariables', 'xy', 'InitialState', [], 'Extra', {SIMEXTRA});", ...
%!           "endfunction"}), ...
%!         function_dir("sim", {"function [t, x, y] = sim (varargin)", ...
%!           "  [t, x, y] = spy_sim (varargin{:});", "endfunction"})};
%! v = sample ();
%! ## the road, how many copies come back
%! cases = {
%!   "bnSendMsg2, bnGetMsg2 on a wired block", @() send_across ("wired", 2, v, @terminates), 1
%!   "a wired broadcast",                      @() send_across ("wired", 0, v, @terminates), 2
%!   "bnSendMsg2, bnGetMsg2 on a wireless block", @() send_across ("wireless", 2, v, @terminates), 1
%!   "a wireless broadcast, path loss off",    @() send_across ("wireless", 0, v, @terminates), 2
%!   "bnSendMsg",                              @() kernel_send (v),       1
%!   "bnGetMsg",                               @() kernel_get (v),        1
%!   "bnSetData, bnGetData, state",            @() task_data ("set", v),  2
%!   "bnCreateTask's data",                    @() task_data ("create", v), 2
%!   "bnPost, state, bnFetch, bnRetrieve",     @() mailbox ("post", v),   2
%!   "bnTryPost, bnTryFetch",                  @() mailbox ("try", v),    1
%!   "bnCallBlockSystem's options",            @() block_system (v),      2
%! };
%! warning ("off", "Octave:shadowed-function", "local");
%! addpath (dirs{:});
%! unwind_protect
%!   for i = 1:rows (cases)
%!     DEALT = 0;
%!     evalc ("got = cases{i, 2} ();");
%!     assert ({cases{i, 1}, DEALT, numel(got)}, {cases{i, 1}, 0, cases{i, 3}});
%!     for k = 1:numel (got)
%!       same (got{k}, v, sprintf ("%s, copy %d: v", cases{i, 1}, k));
%!     endfor
%!     assert_no_live_records ();
%!   endfor
%! unwind_protect_cleanup
%!   drop_dirs (dirs);
%!   kernel_standin ("destroy", "all");
%!   clear -global ACT DEALT SIMOPTS SIMEXTRA
%! end_unwind_protect
%! assert_no_live_records ();
