## -*- texinfo -*-
## @deftypefn {} {} bnSetData (@var{taskname}, @var{data})
## Replace the data that a user task carries for its code function.
##
## @var{taskname} names a user task (a non-empty text; at most 99 characters
## are read).  @var{data} is any value.  No result.
##
## The task keeps a copy of @var{data} in place of its former data, which is
## freed; a later change of the caller's variable does not reach the task.
## The task's code function reads it back with @code{bnGetData}.  The data of
## interrupt handlers cannot be replaced.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and leaves the task's data as it was.  It refuses
## a wrong number of arguments (and prints the usage), a task name that is
## not a non-empty text, an unknown task (interrupt handlers are not found),
## and a task that carries no such data (one created from C code).  Without
## a published kernel (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from task code, interrupt handler code or the kernel's
## initialisation function, at any time.
## @seealso{bnGetData, bnCreateTask}
## @end deftypefn
