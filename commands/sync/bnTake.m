## -*- texinfo -*-
## @deftypefn {} {} bnTake (@var{semaphorename})
## Take a counting semaphore, waiting while it is not free.
##
## @var{semaphorename} names a semaphore made by @code{bnCreateSemaphore} (a
## non-empty text; at most 99 characters are read).  No result.
##
## Decrements the semaphore's value.  While the value stays 0 or more the
## caller goes on.  When it drops below 0 the running task blocks: it is put
## at the tail of the semaphore's waiting queue, is waiting until a
## @code{bnGive} wakes it, and the kernel's suspend hook is called.  The
## command itself returns at once; what runs next is the kernel's choice.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number of
## arguments (and prints the usage), a name that is not a non-empty text, and
## an unknown semaphore; a take that would block is refused while no task is
## running and when an interrupt handler calls it.  Without a published
## kernel (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from task code; handler code may take a semaphore whose value is
## above 0.
## @seealso{bnGive, bnCreateSemaphore, bnEnterMonitor}
## @end deftypefn
