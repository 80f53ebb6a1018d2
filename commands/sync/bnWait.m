## -*- texinfo -*-
## @deftypefn {} {} bnWait (@var{eventname})
## Wait on an event until it is notified.
##
## @var{eventname} names an event made by @code{bnCreateEvent} (a text; at
## most 99 characters are read).  No result.
##
## The running task blocks: it joins the event's waiting queue, is waiting
## until @code{bnNotify} or @code{bnNotifyAll} wakes it, and the kernel's
## suspend hook is called.  On an event bound to a monitor the task must
## hold that monitor: the command then releases it as @code{bnExitMonitor}
## does (any inherited priority is dropped and the monitor is handed to its
## first waiting task), and a notified task runs again only once the monitor
## is handed back to it.  The command itself returns at once; what runs next
## is the kernel's choice.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number of
## arguments (and prints the usage), a name that is not a text, an unknown
## (or empty) event name, a call while no task is running, and a call by an
## interrupt handler.  On a bound event whose monitor the caller does not
## hold, the task still waits on the event and the not-holding report of
## @code{bnExitMonitor} follows.  Without a published kernel (@code{_rtsys})
## it prints a notice and does nothing.
##
## Called from task code, inside the monitor for a bound event.
## @seealso{bnNotify, bnNotifyAll, bnCreateEvent, bnEnterMonitor, bnExitMonitor}
## @end deftypefn
