## -*- texinfo -*-
## @deftypefn  {} {@var{time} =} bnCurrentTime ()
## @deftypefnx {} {@var{old} =} bnCurrentTime (@var{newtime})
## Read or set the kernel's current time.
##
## Without an argument, @var{time} is the kernel's current time in seconds;
## a time of 1e-15 or less reads as 0.
##
## With @var{newtime}, a double array whose first element (its real part) is
## the new time in seconds, the kernel's time is set to it, earlier or later
## than before, and @var{old} is the former time as it was.  The kernel's
## clock offset moves by the same step, so that its local clock, which
## stamps network messages and log entries, reads the same right after the
## call as right before it.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag, changes nothing and gives no result.  It refuses
## more than one argument (and prints the usage) and a @var{newtime} that is
## not a double array with at least one element.  Without a published
## kernel (@code{_rtsys}) it prints a notice and gives no result.
##
## Called from task code, interrupt handler code or the kernel's
## initialisation function.
## @seealso{bnSleep, bnSleepUntil, bnGetRelease}
## @end deftypefn
