## -*- texinfo -*-
## @deftypefn  {} {} bnCreateSemaphore (@var{semaphorename}, @var{initval})
## @deftypefnx {} {} bnCreateSemaphore (@var{semaphorename}, @var{initval}, @var{maxval})
## Create a counting semaphore of the running kernel.
##
## @var{semaphorename} is the semaphore's name (a text; at most 99
## characters are kept, unique among the kernel's semaphores; monitors,
## events and mailboxes have names of their own).  @var{initval} is the
## initial value and @var{maxval} the largest value that @code{bnGive} raises
## it to; without @var{maxval} the largest int, 2147483647.  Both are
## truncated toward zero and taken as they are: a negative initial value or
## one above the maximum is accepted.  No result.
##
## The new semaphore has an empty waiting queue, served first in, first out
## whatever the priorities of the waiting tasks.  It lasts as long as the
## kernel.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and creates nothing.  It refuses a wrong number of
## arguments (and prints the usage), an argument of the wrong type, an empty
## name, a kernel that has not been initialised, and a name already taken by
## a semaphore.  Without a published kernel (@code{_rtsys}) it prints a
## notice and does nothing.
##
## Called from the kernel's initialisation function, usually; task and
## handler code may create semaphores too.
## @seealso{bnTake, bnGive, bnCreateMonitor, bnCreateMailbox}
## @end deftypefn
