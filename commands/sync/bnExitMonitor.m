## -*- texinfo -*-
## @deftypefn {} {} bnExitMonitor (@var{monitorname})
## Leave a monitor and hand it to the first waiting task.
##
## @var{monitorname} names a monitor made by @code{bnCreateMonitor} (a
## non-empty text; at most 99 characters are read).  No result.
##
## The running task, which must hold the monitor, gives up any priority it
## has inherited, all of it, even while it still holds another monitor.  If
## tasks wait for the monitor, the first of the waiting queue becomes its
## holder at once and is moved into the kernel's ready queue (no hook is
## called); otherwise the monitor is free.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number of
## arguments (and prints the usage), a name that is not a non-empty text, an
## unknown monitor, a call while no task is running, a call by an interrupt
## handler, and a task that does not hold the monitor.  Without a published
## kernel (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from task code.
## @seealso{bnEnterMonitor, bnCreateMonitor, bnWait, bnGive}
## @end deftypefn
