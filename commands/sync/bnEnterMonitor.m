## -*- texinfo -*-
## @deftypefn {} {} bnEnterMonitor (@var{monitorname})
## Enter a monitor, waiting while another task holds it.
##
## @var{monitorname} names a monitor made by @code{bnCreateMonitor} (a
## non-empty text; at most 99 characters are read).  No result.
##
## On a free monitor the running task becomes its holder and goes on.  On a
## held one, also when the caller holds it itself (monitors are not
## re-entrant), the task blocks: it joins the monitor's waiting queue, is
## waiting until the monitor is handed to it, and the kernel's suspend hook
## is called.  When the caller is more urgent (a smaller priority) than the
## holder, the holder inherits the caller's priority until it leaves a
## monitor (@code{bnExitMonitor}, or @code{bnWait} on a bound event); only
## the holder is raised, not the holder of a monitor it waits for in turn.
## The command itself returns at once; what runs next is the kernel's choice.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number of
## arguments (and prints the usage), a name that is not a non-empty text, an
## unknown monitor, a call while no task is running, and a call by an
## interrupt handler.  Without a published kernel (@code{_rtsys}) it prints a
## notice and does nothing.
##
## Called from task code.
## @seealso{bnExitMonitor, bnCreateMonitor, bnWait, bnTake}
## @end deftypefn
