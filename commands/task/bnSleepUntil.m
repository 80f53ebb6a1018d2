## -*- texinfo -*-
## @deftypefn {} {} bnSleepUntil (@var{time})
## Put the running user task to sleep until a given kernel time.
##
## @var{time} is the wake-up time, a kernel time in seconds; a time that is
## not ahead of the current one is taken as well.  No result.
##
## The task's release time becomes @var{time}; the task leaves whatever
## queue holds it, goes into the kernel's time queue by that time, sleeping,
## and its suspend hook runs.  The command returns at once; the kernel wakes
## the task when its time reaches @var{time}.
##
## Refusals: a wrong number of arguments (the usage is printed), a
## @var{time} that is not a real 1-by-1 double, and a call while no task runs
## (the kernel's initialisation function) are error reports: the command
## prints @samp{??? @var{message}}, sets the kernel's error flag and changes
## nothing.  A call from an interrupt handler is only a notice: it is
## ignored, the error flag is left alone.  Without a published kernel
## (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from task code.
## @seealso{bnSleep, bnCurrentTime, bnGetRelease}
## @end deftypefn
