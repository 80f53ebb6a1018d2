## -*- texinfo -*-
## @deftypefn {} {} bnLogStop (@var{logid})
## Record an elapsed time in a user log of the running task.
##
## @var{logid} is the ID of one of the running task's user logs, 1 to 5 in
## the order in which @code{bnCreateLog} created them; it is truncated toward
## zero.  No result.
##
## Turns the log's next entry into the kernel's local time in seconds (the
## kernel time less its clock offset, divided by its clock drift) minus what
## the entry holds: after the matching @code{bnLogStart}, the time elapsed
## since; without one, the local time itself.  The entry index is shared with
## @code{bnLogNow}.  A full log, or an ID for which the task has no log, takes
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
## @seealso{bnLogStart, bnLogNow, bnCreateLog, bnCurrentTime}
## @end deftypefn
