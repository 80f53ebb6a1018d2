## -*- texinfo -*-
## @deftypefn {} {} bnNonPreemptable (@var{taskname})
## Make a user task non-preemptable.
##
## @var{taskname} names a user task (a non-empty text; at most 99 characters
## are read).  No result.
##
## The task is marked non-preemptable for the rest of the simulation: the
## kernel then lets its jobs run without preempting them.  Nothing makes a
## task preemptable again; a second call changes nothing.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number
## of arguments (and prints the usage), a task name that is not a non-empty
## text, and an unknown task (interrupt handlers are not found).  Without a
## published kernel (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from the kernel's initialisation function, usually; task and
## handler code may call it too.
## @seealso{bnCreateTask, bnSetPriority}
## @end deftypefn
