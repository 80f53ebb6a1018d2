## -*- texinfo -*-
## @deftypefn {} {} bnSleep (@var{duration})
## Put the running user task to sleep for a while.
##
## @var{duration} is the time to sleep in seconds, counted from the kernel's
## current time (not its local clock); zero and negative values are taken
## as well.  No result.
##
## The command does what @code{bnSleepUntil} does with the kernel's current
## time plus @var{duration}: the task's release time becomes that time; the
## task leaves whatever queue holds it, goes into the kernel's time queue,
## sleeping, and its suspend hook runs.  The command returns at once; the
## kernel wakes the task when its time is up.
##
## Refusals: a wrong number of arguments (the usage is printed), a
## @var{duration} that is not a real 1-by-1 double, and a call while no task
## runs (the kernel's initialisation function) are error reports: the
## command prints @samp{??? @var{message}}, sets the kernel's error flag and
## changes nothing.  A call from an interrupt handler is only a notice: it
## is ignored, the error flag is left alone.  Without a published kernel
## (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from task code.
## @seealso{bnSleepUntil, bnCurrentTime, bnGetRelease}
## @end deftypefn
