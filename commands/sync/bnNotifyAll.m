## -*- texinfo -*-
## @deftypefn {} {} bnNotifyAll (@var{eventname})
## Wake every task waiting on an event.
##
## @var{eventname} names an event made by @code{bnCreateEvent} (a text; at
## most 99 characters are read).  No result.
##
## Every task of the event's waiting queue is woken, from the head to the
## tail: on a free event each is moved into the kernel's ready queue and is
## ready again; on an event bound to a monitor each is moved, still waiting,
## into the monitor's waiting queue and runs once the monitor is handed to
## it.  No hook is called and no priority is inherited.  With no task waiting
## the notification is lost.  The command does not ask whether the caller
## holds the monitor of a bound event.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number of
## arguments (and prints the usage), a name that is not a text, and an
## unknown (or empty) event name.  Without a published kernel
## (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from task or handler code; for a bound event, usually inside its
## monitor.
## @seealso{bnNotify, bnWait, bnCreateEvent, bnExitMonitor}
## @end deftypefn
