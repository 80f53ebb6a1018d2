## -*- texinfo -*-
## @deftypefn {} {} bnCreateTimer (@var{timername}, @var{time}, @var{handlername})
## Create a one-shot timer that runs an interrupt handler once.
##
## @var{timername} is the timer's name (a text; at most 99 characters are
## kept, unique among the kernel's timers).  @var{time} is the kernel time,
## in seconds, at which the timer expires; it may not lie before the kernel's
## current time.  @var{handlername} names an interrupt handler made by
## @code{bnCreateInterruptHandler} that is bound to nothing yet.  No result.
##
## The handler is bound to the new timer and armed at once: it enters the
## kernel's time queue, and the kernel runs it when @var{time} comes.  The
## handler stays bound to the timer until @code{bnRemoveTimer} takes the
## timer away.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and creates nothing.  It refuses a wrong number of
## arguments (and prints the usage), an argument of the wrong type, an empty
## timer name, a kernel that has not been initialised, a time before the
## kernel's current time, a timer name already taken, an unknown handler, and
## a handler that is already bound (to a timer, an external trigger, a task's
## overrun or a network), saying what it is bound to.  After the argument
## tests its messages begin with @samp{bnCreate(Periodic)Timer:}.  Without a
## published kernel (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from the kernel's initialisation function, usually; task and
## handler code may create timers too.
## @seealso{bnCreatePeriodicTimer, bnRemoveTimer, bnCreateInterruptHandler}
## @end deftypefn
