## -*- texinfo -*-
## @deftypefn {} {} bnNoSchedule (@var{name})
## Leave a task or interrupt handler out of the kernel's schedule output.
##
## @var{name} names a user task, an interrupt handler, or both, when a task
## and a handler share the name (a non-empty text; at most 99 characters
## are read).  No result.
##
## Every task and handler of that name is hidden from the schedule that the
## kernel outputs, and the kernel's counts of shown tasks and shown handlers
## go down by one for each, for the whole simulation.  Hiding an object that
## is hidden already changes nothing.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number
## of arguments (and prints the usage), a name that is not a non-empty text,
## a call outside the kernel's initialisation function (checked before the
## name), and a name that neither a task nor a handler bears.  Without a
## published kernel (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from the kernel's initialisation function only.
## @seealso{bnCreateTask, bnCreateInterruptHandler}
## @end deftypefn
