## -*- texinfo -*-
## @deftypefn {} {} bnKillJob (@var{taskname})
## End the current job of a user task that is not running.
##
## @var{taskname} names a user task (a non-empty text; at most 99 characters
## are read).  No result.
##
## The job ends where it stands: the task's remaining execution time is
## cleared, its next job starts at the first code segment, the task leaves
## whatever queue holds it (the ready or time queue, or the waiting queue
## of a semaphore, monitor, event or mailbox), its finish hook runs and it
## becomes idle with one job fewer.  When pending jobs remain, the oldest is
## released at its arrival time, which may lie in the past: release time
## and absolute deadline follow from it, the task goes back into the time
## queue, sleeping, and its release hook runs; its budget is left as it was.
## Nothing outside the task is undone: a monitor it holds stays held, a
## semaphore's value is not adjusted, its mailbox message is kept and the
## timers of its overrun handlers stay armed.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number
## of arguments (and prints the usage), a task name that is not a non-empty
## text, an unknown task (interrupt handlers are not found), a task without
## a job, and the running task itself.  Without a published kernel
## (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from the code of another task, from interrupt handler code or from
## the kernel's initialisation function; never by the task itself.
## @seealso{bnCreateJob, bnCreateTask, bnAttachDLHandler, bnInvokingTask}
## @end deftypefn
