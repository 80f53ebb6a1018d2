## -*- texinfo -*-
## @deftypefn  {} {} bnSetDeadline (@var{value})
## @deftypefnx {} {} bnSetDeadline (@var{value}, @var{taskname})
## Set the relative deadline of a user task.
##
## @var{value} is the new relative deadline in seconds; any value is taken.
## Without @var{taskname} the command acts on the running task;
## @var{taskname} names a user task (a non-empty text; at most 99 characters
## are read).  No result.
##
## The absolute deadline becomes the task's last release time plus
## @var{value}, whether or not the task has a job; later releases use the
## new deadline.  The timer of a deadline-overrun handler is not moved (see
## @code{bnSetAbsDeadline}).  A task in the ready queue is sorted into it
## anew.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number
## of arguments (and prints the usage), a @var{value} that is not a real
## 1-by-1 double, a task name that is not a non-empty text and an unknown
## task (interrupt handlers are not found); without a task name also a call
## while no task runs and a call by an interrupt handler.  Without a
## published kernel (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from task code; interrupt handler code and the kernel's
## initialisation function use the form with a task name.
## @seealso{bnGetDeadline, bnSetAbsDeadline, bnCreateTask}
## @end deftypefn
