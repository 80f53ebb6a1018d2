## -*- texinfo -*-
## @deftypefn {} {} bnCreateExternalTrigger (@var{handlername}, @var{latency})
## Bind an interrupt handler to a new external trigger.
##
## @var{handlername} names an interrupt handler made by
## @code{bnCreateInterruptHandler} that is bound to nothing yet (a non-empty
## text; at most 99 characters are read).  @var{latency} is the delay in
## seconds from the firing of the trigger to the start of the handler; a
## negative latency is taken as 0 after a notice, which leaves the error flag
## alone.  No result.
##
## The handler is bound to the new trigger, and the trigger is registered
## with the kernel; the kernel serves its triggers in the order of their
## creation and starts the handler when its trigger fires.  An external
## trigger lasts as long as the kernel: no command removes it.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and creates nothing.  It refuses a wrong number of
## arguments (and prints the usage), an argument of the wrong type, an unknown
## handler, a kernel that has not been initialised (reported for a known
## handler only), and a handler that is already bound (to a timer, an external
## trigger, a task's overrun or a network), saying what it is bound to.
## Without a published kernel (@code{_rtsys}) it prints a notice and does
## nothing.
##
## Called from the kernel's initialisation function, usually; task and
## handler code may create triggers too.
## @seealso{bnCreateInterruptHandler, bnCreateTimer, bnRemoveTimer}
## @end deftypefn
