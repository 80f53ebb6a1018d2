## -*- texinfo -*-
## @deftypefn {} {@var{msg} =} bnTryFetch (@var{mailboxname})
## Take the oldest message of a mailbox, if there is one.
##
## @var{mailboxname} names a mailbox made by @code{bnCreateMailbox} (a text;
## at most 99 characters are read).  @var{msg} is the oldest message of the
## mailbox, which then no longer holds it, or an empty 0-by-0 double matrix
## when the mailbox is empty.
##
## The caller never blocks, and its message slot (@code{bnFetch},
## @code{bnRetrieve}) is left as it is.  When a message has left a full
## mailbox and a writer waits in @code{bnPost}, the writer's message joins
## the buffer and the writer is ready again.  An empty mailbox is no failure:
## the command reports nothing.
##
## Refusals are error reports: the command prints @samp{??? @var{message}} and
## sets the kernel's error flag.  A wrong number of arguments (the usage is
## printed) and a name that is not a text give no result (assigning it is
## then an Octave error); an unknown mailbox gives the empty matrix.
## Without a published kernel (@code{_rtsys}) it prints a notice and gives
## no result.
##
## Called from task or handler code.
## @seealso{bnFetch, bnRetrieve, bnTryPost, bnCreateMailbox}
## @end deftypefn
