## -*- texinfo -*-
## @deftypefn {} {} bnGive (@var{semaphorename})
## Give a counting semaphore and wake the task that has waited longest.
##
## @var{semaphorename} names a semaphore made by @code{bnCreateSemaphore} (a
## non-empty text; at most 99 characters are read).  No result.
##
## Increments the semaphore's value, unless the value has reached the
## semaphore's maximum: such a give is lost, silently.  When the new value is
## still 0 or below, the first task of the waiting queue (the one that has
## waited longest, whatever its priority) is moved into the kernel's ready
## queue and is ready again; no hook is called.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number of
## arguments (and prints the usage), a name that is not a non-empty text, and
## an unknown semaphore.  Without a published kernel (@code{_rtsys}) it
## prints a notice and does nothing.
##
## Called from task or handler code.
## @seealso{bnTake, bnCreateSemaphore, bnExitMonitor}
## @end deftypefn
