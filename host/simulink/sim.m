## -*- texinfo -*-
## @deftypefn {} {[@var{t}, @var{x}, @var{y}] =} sim (@var{model}, @var{timespan}, @var{opts}, @var{ut})
## Stand-in for the block host's simulation of a discrete-time block system.
##
## The block system @var{model} is the Octave function of that name (a file
## on the path or a function defined in the session), called in two forms:
##
## @example
## x0 = model ()                 % its own initial state, a row (may be empty)
## [y, xn] = model (t, x, u)     % outputs y and next state xn (rows) at time t,
##                               % from state x and input u (rows)
## @end example
##
## @var{timespan} is the final time, or [start final] (start 0 otherwise).
## @var{opts} comes from @code{simset}: only the @code{FixedStepDiscrete}
## solver is stood in for (also when none is named); @code{FixedStep} is the
## step (1 when empty); a non-empty @code{InitialState} replaces the system's
## own initial state; @code{MaxDataPoints} > 0 keeps only the last that many
## time points; @code{OutputVariables} names which of @samp{t}, @samp{x} and
## @samp{y} are returned (all when empty), the others are @code{[]}.
##
## @var{ut} is the external input: one row per time, [time u1 u2 @dots{}];
## each step takes the inputs of the last row whose time is not beyond the
## step's (the first row before that), and none when @var{ut} is empty.
##
## Results have one row per time point: @var{t} the times, @var{x} the state
## at each time and @var{y} the outputs from that state and the inputs.
## @end deftypefn
function [t, x, y] = sim (model, timespan, opts, ut)
  if (nargin < 2 || ! ischar (model) || ! isnumeric (timespan) || isempty (timespan))
    print_usage ();
  endif
  if (nargin < 3 || isempty (opts))
    opts = simset ();
  endif
  if (nargin < 4)
    ut = [];
  endif
  if (! isempty (opts.Solver) && ! strcmpi (opts.Solver, "FixedStepDiscrete"))
    error ("sim: solver '%s' is not stood in for", opts.Solver);
  endif
  h = opts.FixedStep;
  if (isempty (h))
    h = 1;
  endif
  if (isscalar (timespan))
    t0 = 0;
    tf = timespan;
  else
    t0 = timespan(1);
    tf = timespan(end);
  endif
  t = t0 + (0:floor ((tf - t0) / h + 1e-9))' * h;

  state = opts.InitialState;
  if (isempty (state))
    state = feval (model);
  endif
  state = state(:)';
  x = zeros (numel (t), numel (state));
  y = [];
  for k = 1:numel (t)
    x(k, :) = state;
    [out, state] = feval (model, t(k), state, input_at (ut, t(k)));
    y(k, 1:numel (out)) = out(:)';
    state = state(:)';
  endfor

  keep = opts.MaxDataPoints;
  if (! isempty (keep) && keep > 0 && numel (t) > keep)
    first = numel (t) - keep + 1;
    t = t(first:end);
    x = x(first:end, :);
    y = y(first:end, :);
  endif
  vars = opts.OutputVariables;
  if (! isempty (vars))
    if (! any (vars == "t")), t = []; endif
    if (! any (vars == "x")), x = []; endif
    if (! any (vars == "y")), y = []; endif
  endif
endfunction

function u = input_at (ut, tk)
  if (isempty (ut))
    u = zeros (1, 0);
    return;
  endif
  r = find (ut(:, 1) <= tk, 1, "last");
  if (isempty (r))
    r = 1;
  endif
  u = ut(r, 2:end);
endfunction
