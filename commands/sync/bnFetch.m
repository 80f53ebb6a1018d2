## -*- texinfo -*-
## @deftypefn {} {} bnFetch (@var{mailboxname})
## Fetch the oldest message of a mailbox, waiting while it is empty.
##
## @var{mailboxname} names a mailbox made by @code{bnCreateMailbox} (a text;
## at most 99 characters are read).  No result: the message goes into the
## running task's message slot, and @code{bnRetrieve} hands it out.
##
## With messages in the mailbox the oldest one moves into the task's slot and
## the task goes on.  When the mailbox is empty the task blocks: it joins the
## mailbox's reader queue, is waiting, and the kernel's suspend hook is
## called; a later post fills its slot and makes it ready again.  When a
## message has left a full mailbox and a writer waits in @code{bnPost}, the
## writer's message joins the buffer and the writer is ready again.  The
## command itself returns at once; what runs next is the kernel's choice.
## A blocking receive is thus @code{bnFetch}, then @code{bnRetrieve} once the
## task runs again.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number of
## arguments (and prints the usage), a name that is not a text, an unknown
## mailbox, a call while no task is running, and a slot that still holds a
## fetched message not yet retrieved; on an empty mailbox it refuses a call
## by an interrupt handler.  Without a published kernel (@code{_rtsys}) it
## prints a notice and does nothing.
##
## Called from task code; handler code may fetch from a mailbox that holds a
## message.
## @seealso{bnRetrieve, bnTryFetch, bnPost, bnCreateMailbox}
## @end deftypefn
