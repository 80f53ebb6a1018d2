## -*- texinfo -*-
## @deftypefn  {} {@var{trace} =} sim_blocks (@var{blocks}, @var{stoptime})
## @deftypefnx {} {@var{trace} =} sim_blocks (@var{blocks}, @var{stoptime}, @var{userfcn}, @var{state})
## @deftypefnx {} {[@var{trace}, @var{state}] =} sim_blocks (@dots{})
## Run started blocks from time 0 to @var{stoptime} together with the user's
## code, as the host's variable-step solver would, then terminate every
## block.
##
## @var{blocks} is one block (a struct from @code{sfun_start}) or a cell
## array of them.  Each block's zero-crossing signal is the time left until
## its next event, so the driver steps exactly onto every event time
## (t + signal), onto every time the user's code asks for, and onto
## @var{stoptime}, whichever comes first.
##
## A step at time t is one or more passes.  A pass runs each block's output
## method at t, then the user's code
##
## @example
## [@var{u}, @var{state}, @var{tnext}] = @var{userfcn} (t, @var{y}, @var{state})
## @end example
##
## with @var{y}@{b@} the cell of block b's output port vectors, then each
## block's zero-crossing method at t with the inputs @var{u}@{b@} (a vector
## for a one-port block, or a cell of port vectors; for a single block
## @var{u} may be the vector itself).  While a block's signal is not
## positive after a pass (the block saw an input change, or an event is due
## now) another pass follows at the same t, so code that reacts to an output
## sees the outputs of that instant.  A pass that changes no input, output
## or signal ends the instant; a block whose signal then stays at or below
## 0 (an event a rounding step away, which the present cannot resolve) gets
## the smallest step next, at most 100 times in a row and only before 1e6,
## when a block with nothing pending stays due.  @var{tnext} (optional, []
## for none) holds times at which the code wants to run; times not after t
## are ignored, and every time asked for is kept until it is reached.  The
## code may return fewer results.  Without @var{userfcn} (or with []) every
## block gets zeros on one input port as wide as its first output port.
## More than 10000 passes at one instant end the run with an error.
##
## @var{trace} has one row per pass: @code{trace.t} (times, a column),
## @code{trace.y@{b@}@{p@}} (the outputs of port p of block b that the
## pass's code saw), @code{trace.u@{b@}@{p@}} (the inputs it returned), and
## @code{trace.state}, the final @var{state}.  Every block is terminated at
## the end, also when an error ends the run; the error is then raised again.
## @end deftypefn
function [trace, state] = sim_blocks (blocks, stoptime, userfcn, state)
  if (nargin < 2 || nargin > 4)
    print_usage ();
  endif
  if (isstruct (blocks))
    blocks = num2cell (blocks);
  endif
  if (! iscell (blocks) || isempty (blocks)
      || ! all (cellfun (@(b) isstruct (b) && isfield (b, "name") && isfield (b, "handle"), blocks)))
    error ("sim_blocks: BLOCKS must be a block from sfun_start or a cell array of them");
  endif
  if (nargin < 3)
    userfcn = [];
  endif
  if (nargin < 4)
    state = [];
  endif

  nb = numel (blocks);
  max_passes = 10000;      # passes at one instant before the run counts as stuck
  max_crawl = 100;         # smallest steps in a row for a block that stays due
  trace = struct ("t", zeros (0, 1), "u", {cell(1, nb)}, "y", {cell(1, nb)}, "state", []);
  npass = 0;
  crawl = 0;
  asked = [];              # times the code asked for, not yet reached
  t = 0;
  err = [];
  try
    if (! (isnumeric (stoptime) && isscalar (stoptime) && isreal (stoptime) && stoptime >= 0))
      error ("sim_blocks: STOPTIME must be a real scalar >= 0");
    endif
    if (! isempty (userfcn) && ! is_function_handle (userfcn))
      error ("sim_blocks: USERFCN must be a function handle or []");
    endif
    while (true)
      passes = 0;
      last = [];
      while (true)
        y = cell (1, nb);
        for b = 1:nb
          y{b} = run_method (blocks{b}, @sfun_outputs, t);
        endfor
        tuser = [];
        if (isempty (userfcn))
          u = default_inputs (y);
        else
          [u, state, tuser] = call_user (userfcn, t, y, state);
          u = normalise_inputs (u, nb);
          if (isnumeric (tuser) && isreal (tuser))
            asked = [asked, tuser(tuser > t)(:).'];
          endif
        endif
        zc = Inf (1, nb);
        for b = 1:nb
          z = run_method (blocks{b}, @sfun_zc, t, u{b}{:});
          if (! isempty (z))
            zc(b) = min (z(:));
          endif
        endfor
        npass += 1;
        trace = record (trace, npass, t, u, y);
        ## Another pass at this instant while an event is due now, unless the
        ## last pass changed nothing (such a block has no event of its own ahead).
        cur = {u, y, zc};
        if (all (zc > 0) || isequal (cur, last))
          break;
        endif
        last = cur;
        passes += 1;
        if (passes >= max_passes)
          error ("sim_blocks: no progress after %d passes at t = %.17g", passes, t);
        endif
      endwhile
      if (t >= stoptime)
        break;
      endif
      tn = stoptime;
      ahead = find (zc > 0);
      if (! isempty (ahead))
        [te, k] = min (t + zc(ahead));
        te = locate (blocks{ahead(k)}, u{ahead(k)}, t, te);
        tn = min (tn, te);
      endif
      asked = asked(asked > t);
      if (! isempty (asked))
        tn = min (tn, min (asked));
      endif
      ## A block whose signal stays at 0 has an event that the present cannot
      ## resolve (a transmission a rounding step short of its end): step just
      ## past it. Nothing pending at 1e6 and beyond, and a block that stays
      ## due step after step, are left to the next step.
      if (any (zc <= 0) && t < 1e6 && crawl < max_crawl)
        tn = min (tn, t + eps (t));
        crawl += 1;
      else
        crawl = 0;
      endif
      if (! (tn > t))
        ## The event lies closer than time can resolve: take the smallest step.
        tn = t + eps (t);
      endif
      t = tn;
    endwhile
  catch e
    err = e;
  end_try_catch

  for b = 1:nb
    try
      sfun_terminate (blocks{b});
    catch e
      if (isempty (err))
        err = e;
      endif
    end_try_catch
  endfor
  if (! isempty (err))
    rethrow (err);
  endif
  trace = shrink (trace, npass);
  trace.state = state;
endfunction

## A block method inside the brackets that tell gcbh which block runs.
function out = run_method (blk, method, varargin)
  sfun_registry ("enter", blk.handle);
  unwind_protect
    out = method (blk, varargin{:});
  unwind_protect_cleanup
    sfun_registry ("leave");
  end_unwind_protect
endfunction

## t + signal can miss the event time by a rounding step when the two are
## far apart; close to it the difference is exact, so one or two corrections
## land on it. The zero-crossing method only samples the unchanged inputs.
function te = locate (blk, u, t, te)
  for k = 1:3
    z = run_method (blk, @sfun_zc, te, u{:});
    if (isempty (z))
      break;
    endif
    z = min (z(:));
    if (z == 0 || ! (te + z > t) || te + z == te)
      break;
    endif
    te += z;
  endfor
endfunction

function [u, state, tnext] = call_user (userfcn, t, y, state)
  tnext = [];
  n = nargout (userfcn);
  if (n < 0 || n >= 3)
    [u, state, tnext] = userfcn (t, y, state);
  elseif (n == 2)
    [u, state] = userfcn (t, y, state);
  else
    u = userfcn (t, y, state);
  endif
endfunction

function u = default_inputs (y)
  u = cellfun (@(yb) {zeros(1, numel (yb{1}))}, y, "uniformoutput", false);
endfunction

## Inputs as a cell per block, each a cell of port vectors.
function u = normalise_inputs (u, nb)
  if (! iscell (u))
    if (nb != 1)
      error ("sim_blocks: USERFCN must return a cell of inputs, one per block");
    endif
    u = {u};
  endif
  if (numel (u) != nb)
    error ("sim_blocks: USERFCN returned inputs for %d block(s), %d expected", numel (u), nb);
  endif
  for b = 1:nb
    if (! iscell (u{b}))
      u{b} = {u{b}};
    endif
    for p = 1:numel (u{b})
      u{b}{p} = double (u{b}{p}(:).');
    endfor
  endfor
endfunction

## Appends one pass; the arrays grow by doubling.
function trace = record (trace, k, t, u, y)
  cap = rows (trace.t);
  if (k > cap)
    grow = max (16, cap);
    trace.t(end+grow, 1) = 0;
    for b = 1:numel (u)
      for p = 1:numel (u{b})
        if (numel (trace.u{b}) < p)
          trace.u{b}{p} = zeros (0, numel (u{b}{p}));
        endif
        trace.u{b}{p}(end+grow, :) = 0;
      endfor
      for p = 1:numel (y{b})
        if (numel (trace.y{b}) < p)
          trace.y{b}{p} = zeros (0, numel (y{b}{p}));
        endif
        trace.y{b}{p}(end+grow, :) = 0;
      endfor
    endfor
  endif
  trace.t(k) = t;
  for b = 1:numel (u)
    for p = 1:numel (u{b})
      trace.u{b}{p}(k, :) = u{b}{p};
    endfor
    for p = 1:numel (y{b})
      trace.y{b}{p}(k, :) = y{b}{p};
    endfor
  endfor
endfunction

function trace = shrink (trace, k)
  trace.t = trace.t(1:k);
  for b = 1:numel (trace.u)
    for p = 1:numel (trace.u{b})
      trace.u{b}{p} = trace.u{b}{p}(1:k, :);
    endfor
    for p = 1:numel (trace.y{b})
      trace.y{b}{p} = trace.y{b}{p}(1:k, :);
    endfor
  endfor
endfunction
