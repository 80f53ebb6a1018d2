## -*- texinfo -*-
## @deftypefn {} {} bnCreatePeriodicTimer (@var{timername}, @var{start}, @var{period}, @var{handlername})
## Create a periodic timer that runs an interrupt handler again and again.
##
## @var{timername} is the timer's name (a text; at most 99 characters are
## kept, unique among the kernel's timers).  @var{start} is the kernel time,
## in seconds, of the first expiry; it may not lie before the kernel's current
## time.  @var{period} is the time between expiries in seconds; a period of 0
## or below gives a timer that expires once only.  @var{handlername} names an
## interrupt handler made by @code{bnCreateInterruptHandler} that is bound to
## nothing yet.  No result.
##
## The handler is bound to the new timer and armed at once: it enters the
## kernel's time queue, the kernel runs it at @var{start} and arms it again
## for each further period.  The handler stays bound to the timer until
## @code{bnRemoveTimer} takes the timer away.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and creates nothing.  It refuses a wrong number of
## arguments (and prints the usage), an argument of the wrong type, an empty
## timer name, a kernel that has not been initialised, a start before the
## kernel's current time, a timer name already taken, an unknown handler, and
## a handler that is already bound (to a timer, an external trigger, a task's
## overrun or a network), saying what it is bound to.  After the argument
## tests its messages begin with @samp{bnCreate(Periodic)Timer:}.  Without a
## published kernel (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from the kernel's initialisation function, usually; task and
## handler code may create timers too.
## @seealso{bnCreateTimer, bnRemoveTimer, bnCreateInterruptHandler}
## @end deftypefn
