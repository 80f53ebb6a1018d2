## -*- texinfo -*-
## @deftypefn  {} {@var{time} =} bnGetAbsDeadline ()
## @deftypefnx {} {@var{time} =} bnGetAbsDeadline (@var{taskname})
## Return the absolute deadline of a user task's job.
##
## Without @var{taskname} the command reads the running task; @var{taskname}
## names a user task (a non-empty text; at most 99 characters are read;
## letter case counts).  @var{time} is the absolute deadline of the task's
## current job, a kernel time in seconds.  Without @var{taskname} the stored
## value is given, also when the task has no job.  The command changes
## nothing in the kernel.
##
## Refusals are error reports: the command prints @samp{??? @var{message}},
## sets the kernel's error flag and changes nothing.  A wrong number of
## arguments (more than one; the usage is printed) and a task name that is
## not a non-empty text give no result.  An unknown task (interrupt handlers
## are not found), a named task without a job, and, without @var{taskname}, a
## call by an interrupt handler or while no task runs (the kernel's
## initialisation function) give the result 0.  Without a published kernel
## (@code{_rtsys}) it prints a notice and gives no result.
##
## Called from task code; interrupt handler code and the kernel's
## initialisation function use the form with a task name.
## @seealso{bnSetAbsDeadline, bnGetDeadline, bnGetRelease}
## @end deftypefn
