## -*- texinfo -*-
## @deftypefn {} {} bnCreateLog (@var{taskname}, @var{logtype}, @var{variable}, @var{size})
## Give a user task a log of timing values.
##
## @var{taskname} names a user task (a non-empty text; at most 99 characters
## are read).  @var{logtype} is a number from 1 to 6: types 1 to 5 are the
## logs that the kernel fills itself, one of each kind per task; type 6 is a
## user log, filled by the task's own code with @code{bnLogStart},
## @code{bnLogStop} and @code{bnLogNow}.  @var{variable} is the name under
## which the kernel hands the log's values to the user (a non-empty text).
## @var{size} is the number of entries, all 0 at first.  Both numbers are
## truncated toward zero.  No result.
##
## A task has room for one log of each type 1 to 5 and for five user logs;
## its user logs get the log IDs 1, 2, @dots{}, 5 in the order of their
## creation, which the recording commands take.  Logs last as long as their
## task.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and creates nothing.  It refuses a wrong number of
## arguments (and prints the usage), an argument of the wrong type, a type or
## size that is not a positive number, a call outside the kernel's
## initialisation function (checked before the type and the task), a type
## above 6, an unknown task, a sixth user log, a second log of one type 1 to
## 5, and a size that cannot be allocated (an out-of-memory report).  Without
## a published kernel (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from the kernel's initialisation function only.
## @seealso{bnLogStart, bnLogStop, bnLogNow, bnCreateTask}
## @end deftypefn
