## -*- texinfo -*-
## @deftypefn {} {@var{y} =} bnCallBlockSystem (@var{nbroutp}, @var{inpvec}, @var{blockname})
## Advance a discrete-time block system by one step from task code.
##
## @var{nbroutp} is the number of outputs wanted, a real 1-by-1 double
## truncated toward zero (a negative one gives none).  @var{inpvec} is a
## double array of any size, the empty one included: its elements in column
## order (real parts) are the system's inputs.  @var{blockname} names the
## block system (a non-empty text; at most 99 characters are read): an Octave
## function on the path or defined in the session, called as
## @code{@var{x0} = @var{model} ()} for its own initial state (a row, maybe
## empty) and as @code{[@var{y}, @var{xn}] = @var{model} (@var{t}, @var{x},
## @var{u})} for the outputs and the next state at time @var{t}, from state
## @var{x} and input row @var{u}.  @var{y} is a 1-by-@var{nbroutp} row of
## outputs; those beyond the system's own are 0.
##
## Each call runs @code{sim} from time 0 to 1 with the fixed step 1, which
## calls the function at @var{t} 0 and 1 (options from @code{simset}: solver
## @qcode{"FixedStepDiscrete"}, at most 2 data points, outputs @qcode{"xy"})
## and the input row @code{[0, @var{inputs}]}, starting from the state that
## the previous call of the running task or handler left for this system, on
## the first call from the system's own.  @var{y} holds the outputs at time
## 0; the state at time 1 is kept for the next call.  The state is kept per
## task or handler and block system until the task ends: two tasks calling
## one system step it apart.  The system's time does not follow the kernel's;
## every call is one step of length 1.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes no state.  A wrong number of arguments
## (the usage is printed), an argument of the wrong type, and a number of
## outputs it cannot allocate (an out-of-memory report) give no result.  A
## block system that @code{exist} does not know (asked on every call), a
## call while no task or handler runs, and a failed @code{sim} give a row of
## zeros.  An error raised by the system's function, @code{simset} or
## @code{sim} is an Octave error and ends the command.  Without a published
## kernel (@code{_rtsys}) it prints a notice and gives no result.
##
## Called from task code and interrupt handler code.
## @seealso{bnCreateTask, bnSetNextSegment, bnGetData}
## @end deftypefn
