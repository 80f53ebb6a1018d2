## -*- texinfo -*-
## @deftypefn  {} {} bnCreateMailbox (@var{mailboxname})
## @deftypefnx {} {} bnCreateMailbox (@var{mailboxname}, @var{maxsize})
## Create a mailbox, a bounded first-in first-out buffer of values.
##
## @var{mailboxname} is the mailbox's name (a text; at most 99 characters are
## kept, unique among the kernel's mailboxes; semaphores, monitors and events
## have names of their own).  @var{maxsize} is the number of messages the
## mailbox holds at most, truncated toward zero and above 0; without it the
## largest int, 2147483647.  No result.
##
## The new mailbox is empty.  Tasks put values in with @code{bnPost} or
## @code{bnTryPost} and take them out with @code{bnFetch} and
## @code{bnRetrieve}, or with @code{bnTryFetch}; messages leave in the order
## in which they entered, and waiting readers and writers are each served
## first come, first served, whatever their priorities.  The mailbox lasts
## as long as the kernel.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and creates nothing.  It refuses a wrong number of
## arguments (and prints the usage), an argument of the wrong type, an empty
## name, a kernel that has not been initialised, a size of 0 or less, and a
## name already taken by a mailbox.  Without a published kernel
## (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from the kernel's initialisation function, usually; task and
## handler code may create mailboxes too.
## @seealso{bnPost, bnTryPost, bnFetch, bnTryFetch, bnRetrieve}
## @end deftypefn
