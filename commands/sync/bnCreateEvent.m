## -*- texinfo -*-
## @deftypefn  {} {} bnCreateEvent (@var{eventname})
## @deftypefnx {} {} bnCreateEvent (@var{eventname}, @var{monitorname})
## Create an event, free or bound to a monitor, of the running kernel.
##
## @var{eventname} is the event's name (a text; at most 99 characters are
## kept, unique among the kernel's events; semaphores, monitors and
## mailboxes have names of their own).  @var{monitorname} names a monitor
## made by @code{bnCreateMonitor} to which the event is bound; without it the
## event is free.  No result.
##
## Tasks wait on an event with @code{bnWait} and are woken by
## @code{bnNotify} and @code{bnNotifyAll}; an event keeps no memory of
## notifications.  A bound event works as a condition variable of its
## monitor: waiting releases the monitor, and a woken task joins the
## monitor's waiting queue.  The waiting queue keeps the order of the
## kernel's waiting-queue ordering as it stands at the creation (first in,
## first out when the kernel has none).  The binding is fixed for the
## event's life, which lasts as long as the kernel; several events may be
## bound to one monitor.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and creates nothing.  It refuses a wrong number of
## arguments (and prints the usage), an argument that is not a text, an
## unknown monitor (looked up before the event name), an empty name, a kernel
## that has not been initialised, and a name already taken by an event.
## Without a published kernel (@code{_rtsys}) it prints a notice and does
## nothing.
##
## Called from the kernel's initialisation function, usually; task and
## handler code may create events too.
## @seealso{bnWait, bnNotify, bnNotifyAll, bnCreateMonitor}
## @end deftypefn
