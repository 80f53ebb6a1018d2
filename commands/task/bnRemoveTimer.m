## -*- texinfo -*-
## @deftypefn {} {} bnRemoveTimer (@var{timername})
## Remove a timer and free its interrupt handler.
##
## @var{timername} is the name of a timer made by @code{bnCreateTimer} or
## @code{bnCreatePeriodicTimer} (a text; at most 99 characters are read).
## No result.
##
## The timer's handler is disarmed (taken out of the kernel's time queue, or
## of any other kernel queue that holds it), the timer is destroyed and the
## handler is bound to nothing again: it still exists and may be bound anew,
## to another timer, an external trigger, a task's overrun or a network.  The
## timer's name is free for a new timer.  Removing works in any state of the
## timer, expired or armed.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number of
## arguments (and prints the usage), a name that is not a text, and an empty
## or unknown timer name.  Without a published kernel (@code{_rtsys}) it
## prints a notice and does nothing.
##
## Called from task or handler code, or from the kernel's initialisation
## function.
## @seealso{bnCreateTimer, bnCreatePeriodicTimer, bnCreateInterruptHandler}
## @end deftypefn
