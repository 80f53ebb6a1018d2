## -*- texinfo -*-
## @deftypefn {} {@var{ok} =} bnTryPost (@var{mailboxname}, @var{msg})
## Post a message to a mailbox only if it has room.
##
## @var{mailboxname} names a mailbox made by @code{bnCreateMailbox} (a text;
## at most 99 characters are read).  @var{msg} is any value; the mailbox
## keeps a copy of it.  @var{ok} is 1 when the message was posted, 0
## otherwise.
##
## With room in the mailbox the message joins the tail of its buffer; if a
## task waits in @code{bnFetch}, the oldest message goes at once into that
## task's message slot and the task is ready again.  A full mailbox is no
## failure: the command changes nothing, reports nothing and gives 0.  The
## caller never blocks.
##
## Refusals are error reports: the command prints @samp{??? @var{message}} and
## sets the kernel's error flag.  A wrong number of arguments (the usage is
## printed) and a name that is not a text give no result (assigning it is
## then an Octave error); an unknown mailbox gives 0.  Without a published
## kernel (@code{_rtsys}) it prints a notice and gives no result.
##
## Called from task or handler code.
## @seealso{bnPost, bnTryFetch, bnCreateMailbox}
## @end deftypefn
