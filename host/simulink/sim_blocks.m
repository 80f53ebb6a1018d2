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
## @var{stoptime} is a real number >= 0 of any numeric class.  A block of
## @var{blocks} that is no live block of a block module (a handle that is
## no finite, integer-valued real scalar, a name that is no text, a module
## of which no image is loaded or whose image exports no method table of
## this driver, a block already terminated, a block listed twice) ends the
## run before it starts with an error that names the block, such as
## @qcode{"sim_blocks: block 1 of BLOCKS ('numel'): not a block module"} or
## @qcode{"sim_blocks: blocks 1 and 3 of BLOCKS are the same block
## ('bnnetwork', handle 4)"}; the driver calls no function of that name to
## find out.  A
## @var{userfcn} whose results Octave cannot count ends the run before any
## block method runs: a built-in function (@qcode{"sim_blocks: USERFCN
## @@sin is a built-in function; give a function of your own that calls
## it"}) or one that does not exist (@qcode{"sim_blocks: USERFCN @@nosuch
## is not a function"}).  A compiled (MEX) @var{userfcn} is asked for all
## three results; those it does not set count as not given.
##
## @var{state} comes back as the user's code left it (as it was given when
## no code returns one), in @var{state} and in @code{trace.state}, however
## deeply it is nested.
##
## Every block is terminated at the end, also when an error (a bad
## argument, a block that cannot be run, the user's code) or an interrupt
## ends the run; the error is then raised again, or the interrupt goes on.  A block terminated by the
## user's code during the run ends it with an error.
## @seealso{sfun_start, sfun_terminate}
## @end deftypefn
function [trace, state, stats] = sim_blocks (blocks, stoptime, userfcn, state, varargin)
  if (nargin < 2)
    print_usage ();
  endif
  if (nargin < 3)
    userfcn = [];
  endif
  if (nargin < 4)
    state = [];
  endif
  ## The loop checks every argument, and ends every block it was given
  ## when one is wrong.
  [trace, state, stats] = sfun_host ("run", blocks, stoptime, userfcn, state, varargin{:});
endfunction
