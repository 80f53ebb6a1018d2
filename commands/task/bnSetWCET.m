## -*- texinfo -*-
## @deftypefn  {} {} bnSetWCET (@var{value})
## @deftypefnx {} {} bnSetWCET (@var{value}, @var{taskname})
## Set the worst-case execution time of a user task.
##
## @var{value} is the new worst-case execution time in seconds; any value is
## taken.  Without @var{taskname} the command acts on the running task;
## @var{taskname} names a user task (a non-empty text; at most 99 characters
## are read).  No result.
##
## Only the value changes: it becomes the budget of the jobs released from
## now on, while the budget of the current job and the timer of a
## budget-overrun handler stay as they are (see @code{bnSetBudget}).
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
## @seealso{bnGetWCET, bnSetBudget, bnAttachWCETHandler, bnCreateTask}
## @end deftypefn
