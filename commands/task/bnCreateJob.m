## -*- texinfo -*-
## @deftypefn {} {} bnCreateJob (@var{taskname})
## Let a job of a user task arrive at the kernel's current time.
##
## @var{taskname} names a user task (a non-empty text; at most 99 characters
## are read).  No result.
##
## The task's arrival hook runs first.  A task without a job gets the new
## job released at once: its release time becomes the kernel's current time,
## its absolute deadline that time plus the task's relative deadline and its
## budget the task's worst-case execution time; the task goes into the
## kernel's time queue, where the kernel takes it up, and its release hook
## runs.  A task that has a job already keeps the new one waiting, with its
## arrival time, in its list of pending jobs (oldest first) until the
## current job ends.  Either way the task's job count grows by one; its
## state is left to the kernel.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and creates no job.  It refuses a wrong number of
## arguments (and prints the usage), a task name that is not a non-empty
## text, and an unknown task (interrupt handlers are not found).  Without a
## published kernel (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from task code, interrupt handler code or the kernel's
## initialisation function.
## @seealso{bnKillJob, bnCreateTask, bnGetRelease, bnGetAbsDeadline, bnGetBudget}
## @end deftypefn
