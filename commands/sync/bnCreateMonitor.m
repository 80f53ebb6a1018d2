## -*- texinfo -*-
## @deftypefn {} {} bnCreateMonitor (@var{monitorname}, @var{display})
## Create a monitor, with priority inheritance, of the running kernel.
##
## @var{monitorname} is the monitor's name (a text; at most 99 characters are
## kept, unique among the kernel's monitors; semaphores, events and mailboxes
## have names of their own).  @var{display} is a number, truncated toward
## zero: anything but 0 shows the monitor in the kernel's schedule output.
## No result.
##
## The new monitor is free.  Its waiting queue keeps the order of the
## kernel's waiting-queue ordering as it stands at the creation (first in,
## first out when the kernel has none).  Events may be bound to it
## (@code{bnCreateEvent}).  It lasts as long as the kernel.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and creates nothing.  It refuses a wrong number of
## arguments (and prints the usage), an argument of the wrong type, an empty
## name, a kernel that has not been initialised, and a name already taken by
## a monitor.  Without a published kernel (@code{_rtsys}) it prints a notice
## and does nothing.
##
## Called from the kernel's initialisation function, usually; task and
## handler code may create monitors too.
## @seealso{bnEnterMonitor, bnExitMonitor, bnCreateEvent, bnCreateSemaphore}
## @end deftypefn
