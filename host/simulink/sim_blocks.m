## -*- texinfo -*-
## @deftypefn  {} {@var{trace} =} sim_blocks (@var{blocks}, @var{stoptime})
## @deftypefnx {} {@var{trace} =} sim_blocks (@var{blocks}, @var{stoptime}, @var{userfcn}, @var{state})
## @deftypefnx {} {@var{trace} =} sim_blocks (@dots{}, @var{state}, "trace", @var{mode})
## @deftypefnx {} {@var{trace} =} sim_blocks (@dots{}, @var{state}, @var{options})
## @deftypefnx {} {[@var{trace}, @var{state}, @var{stats}] =} sim_blocks (@dots{})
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
## @code{trace.state}, the final @var{state}.  The option @code{"trace"}
## (a name and value after @var{state}, or a field of an @var{options}
## struct) chooses which passes it keeps:
##
## @table @asis
## @item @qcode{"full"}
## every pass (the default);
## @item @qcode{"changes"}
## the first pass and each pass whose inputs or outputs differ from the
## pass before it (the passes in between repeat the row above them);
## @item @qcode{"none"}
## no pass: @code{trace.t} is empty, and the port fields are empty
## matrices as wide as the ports; for long runs whose code keeps what it
## needs in @var{state}.
## @end table
##
## @var{stats} tells what the run cost: @code{passes}, @code{instants},
## @code{recorded} (rows kept), @code{method_calls}, and in seconds of a
## monotonic clock @code{wall} (the loop), @code{blocks} (their methods),
## @code{user} (the user's code) and @code{driver} (the rest).
##
## Every block is terminated at the end, also when an error ends the run;
## the error is then raised again.  A block terminated by the user's code
## during the run ends it with an error.
## @seealso{sfun_start, sfun_terminate}
## @end deftypefn
function [trace, state, stats] = sim_blocks (blocks, stoptime, userfcn, state, varargin)
  if (nargin < 2)
    print_usage ();
  endif
  if (isstruct (blocks))
    blocks = num2cell (blocks);
  endif
  is_block = @(b) isstruct (b) && isscalar (b) && isfield (b, "name") && isfield (b, "handle");
  if (! iscell (blocks) || isempty (blocks) || ! all (cellfun (is_block, blocks)))
    error ("sim_blocks: BLOCKS must be a block from sfun_start or a cell array of them");
  endif
  blocks = blocks(:).';
  if (nargin < 3)
    userfcn = [];
  endif
  if (nargin < 4)
    state = [];
  endif

  msg = check_arguments (stoptime, userfcn, varargin);
  if (isempty (msg))
    [mode, msg] = trace_mode (varargin);
  endif
  if (! isempty (msg))
    ## A bad argument still ends every block.
    for b = 1:numel (blocks)
      try
        sfun_terminate (blocks{b});
      end_try_catch
    endfor
    error ("%s", msg);
  endif

  [trace, state, stats, msg] = sfun_host ("run", blocks, double (stoptime), userfcn, state, mode);
  if (! isempty (msg))
    error ("%s", msg);
  endif
endfunction

function msg = check_arguments (stoptime, userfcn, opts)
  msg = "";
  if (! (isnumeric (stoptime) && isscalar (stoptime) && isreal (stoptime) && stoptime >= 0))
    msg = "sim_blocks: STOPTIME must be a real scalar >= 0";
  elseif (! isempty (userfcn) && ! is_function_handle (userfcn))
    msg = "sim_blocks: USERFCN must be a function handle or []";
  elseif (! (isempty (opts) || (numel (opts) == 1 && isstruct (opts{1}) && isscalar (opts{1}))
             || (mod (numel (opts), 2) == 0 && all (cellfun (@ischar, opts(1:2:end))))))
    msg = "sim_blocks: options come as name and value pairs or as one options struct";
  endif
endfunction

## 0 full, 1 changes, 2 none.
function [mode, msg] = trace_mode (opts)
  mode = 0;
  msg = "";
  if (isempty (opts))
    return;
  endif
  if (isstruct (opts{1}))
    names = fieldnames (opts{1});
    values = struct2cell (opts{1});
  else
    names = opts(1:2:end);
    values = opts(2:2:end);
  endif
  modes = {"full", "changes", "none"};
  for i = 1:numel (names)
    if (! strcmpi (names{i}, "trace"))
      msg = sprintf ("sim_blocks: unknown option '%s'", names{i});
      return;
    endif
    k = [];
    if (ischar (values{i}))
      k = find (strcmpi (modes, values{i}));
    endif
    if (isempty (k))
      msg = "sim_blocks: TRACE must be \"full\", \"changes\" or \"none\"";
      return;
    endif
    mode = k - 1;
  endfor
endfunction
