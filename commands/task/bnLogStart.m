## -*- texinfo -*-
## @deftypefn {} {} bnLogStart (@var{logid})
## Record a start time in a user log of the running task.
##
## @var{logid} is the ID of one of the running task's user logs, 1 to 5 in
## the order in which @code{bnCreateLog} created them; it is truncated toward
## zero.  No result.
##
## Stores the kernel's local time in seconds (the kernel time less its clock
## offset, divided by its clock drift) in the log's next start entry.  The
## n-th @code{bnLogStop} on the same log turns that entry into the time
## elapsed since.  A full log, or an ID for which the task has no log, takes
## nothing and reports nothing.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and records nothing.  It refuses a wrong number of
## arguments (and prints the usage), an ID that is not a positive number, an
## ID above 5, and a call while no task is running.  Called by an interrupt
## handler it prints a notice, records nothing and leaves the error flag
## alone.  Without a published kernel (@code{_rtsys}) it prints a notice and
## does nothing.
##
## Called from task code.
## @seealso{bnLogStop, bnLogNow, bnCreateLog, bnCurrentTime}
## @end deftypefn
