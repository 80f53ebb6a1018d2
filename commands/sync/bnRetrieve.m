## -*- texinfo -*-
## @deftypefn {} {@var{msg} =} bnRetrieve (@var{mailboxname})
## Complete a mailbox fetch: hand out the message in the running task's slot.
##
## @var{mailboxname} names a mailbox made by @code{bnCreateMailbox} (a text;
## at most 99 characters are read); it must exist, but the slot's message is
## handed out whichever mailbox filled it.  @var{msg} is the message, or an
## empty 0-by-0 double matrix when there is none.
##
## The running task's message slot, filled by @code{bnFetch} (at once, or by
## the post that woke the task), is emptied, and its message becomes an
## ordinary value of the caller's; the kernel keeps nothing of it.
##
## Refusals are error reports: the command prints @samp{??? @var{message}} and
## sets the kernel's error flag.  A wrong number of arguments (the usage is
## printed) and a name that is not a text give no result (assigning it is
## then an Octave error).  An empty slot gives the no-message report and the
## empty matrix; an unknown mailbox or a call while no task is running gives
## its own report, then the no-message report and the empty matrix.  Without
## a published kernel (@code{_rtsys}) it prints a notice and gives no
## result.
##
## Called from task code after @code{bnFetch}; handler code may retrieve what
## its own fetch took.
## @seealso{bnFetch, bnTryFetch, bnPost, bnCreateMailbox}
## @end deftypefn
