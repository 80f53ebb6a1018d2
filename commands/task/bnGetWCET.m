## -*- texinfo -*-
## @deftypefn  {} {@var{wcet} =} bnGetWCET ()
## @deftypefnx {} {@var{wcet} =} bnGetWCET (@var{taskname})
## Return the worst-case execution time of a user task.
##
## Without @var{taskname} the command reads the running task; @var{taskname}
## names a user task (a non-empty text; at most 99 characters are read;
## letter case counts).  @var{wcet} is the task's worst-case execution time
## in seconds, the budget that each of its jobs starts with.  The command
## changes nothing in the kernel.
##
## Refusals are error reports: the command prints @samp{??? @var{message}},
## sets the kernel's error flag and changes nothing.  A wrong number of
## arguments (more than one; the usage is printed) and a task name that is
## not a non-empty text give no result.  An unknown task (interrupt handlers
## are not found) and, without @var{taskname}, a call by an interrupt handler
## or while no task runs (the kernel's initialisation function) give the
## result 0.  Without a published kernel (@code{_rtsys}) it prints a notice
## and gives no result.
##
## Called from task code; interrupt handler code and the kernel's
## initialisation function use the form with a task name.
## @seealso{bnSetWCET, bnGetBudget, bnCreateTask}
## @end deftypefn
