## -*- texinfo -*-
## @deftypefn  {} {} bnSetAbsDeadline (@var{time})
## @deftypefnx {} {} bnSetAbsDeadline (@var{time}, @var{taskname})
## Set the absolute deadline of a user task's current job.
##
## @var{time} is the new absolute deadline, a kernel time in seconds; any
## value is taken.  Without @var{taskname} the command acts on the running
## task; @var{taskname} names a user task (a non-empty text; at most 99
## characters are read).  No result.
##
## The deadline holds for the current job only: the next release sets it
## anew from the relative deadline.  When the task has a deadline-overrun
## handler (@code{bnAttachDLHandler}), its timer is armed again for
## @var{time}, unless that handler is the caller.  A task in the ready queue
## is sorted into it anew, ahead of the tasks that rank equal to it.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number
## of arguments (and prints the usage), a @var{time} that is not a real
## 1-by-1 double, a task name that is not a non-empty text, an unknown task
## (interrupt handlers are not found), and a task without a job; without a
## task name also a call while no task runs and a call by an interrupt
## handler.  Without a published kernel (@code{_rtsys}) it prints a notice
## and does nothing.
##
## Called from task code; interrupt handler code and the kernel's
## initialisation function use the form with a task name.
## @seealso{bnGetAbsDeadline, bnSetDeadline, bnAttachDLHandler, bnSetBudget}
## @end deftypefn
