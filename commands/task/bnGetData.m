## -*- texinfo -*-
## @deftypefn {} {@var{data} =} bnGetData (@var{taskname})
## Return a copy of the data that a user task carries.
##
## @var{taskname} names a user task (a non-empty text; at most 99 characters
## are read).  @var{data} is a copy of the task's data: the value given to
## @code{bnCreateTask} or last to @code{bnSetData}, and @code{[]} (0-by-0)
## for a task created without data.  Changing @var{data} does not change the
## task's own value; store it back with @code{bnSetData}.  The command
## changes nothing in the kernel.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and gives no result (an assignment of it then
## fails in Octave).  It refuses a wrong number of arguments (and prints the
## usage), a task name that is not a non-empty text, an unknown task
## (interrupt handlers are not found), and a task that carries no such data
## (one created from C code).  Without a published kernel (@code{_rtsys}) it
## prints a notice and gives no result.
##
## Called from task code, interrupt handler code or the kernel's
## initialisation function.
## @seealso{bnSetData, bnCreateTask}
## @end deftypefn
