## -*- texinfo -*-
## @deftypefn  {} {} bnSetPeriod (@var{value})
## @deftypefnx {} {} bnSetPeriod (@var{value}, @var{taskname})
## Set the period of a periodic user task.
##
## @var{value} is the new period in seconds; any value is taken.  Without
## @var{taskname} the command acts on the running task; @var{taskname} names
## a user task (a non-empty text; at most 99 characters are read).  No
## result.
##
## A periodic task is one that the kernel releases through a release handler
## with a timer.  The next release moves by the change of the period (it
## falls due at the last release plus @var{value}), the release handler is
## queued anew in the kernel's time queue by that time, and the releases
## after it follow the new period.  A task in the ready queue is sorted into
## it anew.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number
## of arguments (and prints the usage), a @var{value} that is not a real
## 1-by-1 double, a task name that is not a non-empty text, an unknown task
## (interrupt handlers are not found), and a task that is not periodic;
## without a task name also a call while no task runs and a call by an
## interrupt handler.  Without a published kernel (@code{_rtsys}) it prints
## a notice and does nothing.
##
## Called from task code; interrupt handler code and the kernel's
## initialisation function use the form with a task name.
## @seealso{bnGetPeriod, bnSetDeadline, bnCreateTask}
## @end deftypefn
