## -*- texinfo -*-
## @deftypefn  {} {} bnSetPriority (@var{prio})
## @deftypefnx {} {} bnSetPriority (@var{prio}, @var{taskname})
## Set the priority of a user task.
##
## @var{prio} is the new priority, a positive number (at least 1e-15),
## smaller meaning more urgent.  Without @var{taskname} the command acts on
## the running task; @var{taskname} names a user task (a non-empty text; at
## most 99 characters are read).  No result.
##
## The task's own priority changes; a priority it has inherited through a
## monitor is left alone.  A task in the ready queue is sorted into it anew,
## ahead of the tasks that rank equal to it.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number
## of arguments (and prints the usage), a @var{prio} that is not a real
## 1-by-1 double, a task name that is not a non-empty text, an unknown task
## (interrupt handlers are not found), and a priority below 1e-15; without a
## task name also a call while no task runs and a call by an interrupt
## handler.  Without a published kernel (@code{_rtsys}) it prints a notice
## and does nothing.
##
## Called from task code; interrupt handler code and the kernel's
## initialisation function use the form with a task name.
## @seealso{bnGetPriority, bnCreateTask, bnEnterMonitor}
## @end deftypefn
