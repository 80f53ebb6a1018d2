## -*- texinfo -*-
## @deftypefn  {} {} bnSetBudget (@var{value})
## @deftypefnx {} {} bnSetBudget (@var{value}, @var{taskname})
## Set the execution budget left to a user task's current job.
##
## @var{value} is the new budget in seconds of execution time (not below
## -1e-15).  Without @var{taskname} the command acts on the running task;
## @var{taskname} names a user task (a non-empty text; at most 99 characters
## are read).  No result.
##
## When the task has a budget-overrun handler (@code{bnAttachWCETHandler}),
## its timer moves by the change of the budget, so that it falls due when
## the new budget is used up.  Called by that handler itself, the command
## first charges the execution time used since the budget was last stamped
## and stamps it anew.  The next release sets the budget anew from the
## worst-case execution time.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number
## of arguments (and prints the usage), a @var{value} that is not a real
## 1-by-1 double, a task name that is not a non-empty text, an unknown task
## (interrupt handlers are not found), a negative budget, and a task without
## a job; without a task name also a call while no task runs and a call by
## an interrupt handler.  Without a published kernel (@code{_rtsys}) it
## prints a notice and does nothing.
##
## Called from task code; interrupt handler code and the kernel's
## initialisation function use the form with a task name.
## @seealso{bnGetBudget, bnSetWCET, bnAttachWCETHandler, bnInvokingTask}
## @end deftypefn
