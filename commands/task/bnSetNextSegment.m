## -*- texinfo -*-
## @deftypefn {} {} bnSetNextSegment (@var{segment})
## Choose the code segment that the running task or handler runs next.
##
## @var{segment} is the number of the segment, counted from 1, of the code
## function of the running task or interrupt handler; a fraction is
## truncated toward zero and the number is not checked against the
## segments the function has.  No result.
##
## The command only records the choice for the kernel, which takes it up
## when the current segment ends: the chosen segment runs in place of the
## one that follows in order.  Interrupt handlers may choose as well.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number
## of arguments (and prints the usage), a @var{segment} that is not a real
## 1-by-1 double, and a call while no task or handler runs (the kernel's
## initialisation function).  Without a published kernel (@code{_rtsys}) it
## prints a notice and does nothing.
##
## Called from task code and interrupt handler code.
## @seealso{bnSleep, bnKillJob, bnCreateTask}
## @end deftypefn
