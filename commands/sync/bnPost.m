## -*- texinfo -*-
## @deftypefn {} {} bnPost (@var{mailboxname}, @var{msg})
## Post a message to a mailbox, waiting while the mailbox is full.
##
## @var{mailboxname} names a mailbox made by @code{bnCreateMailbox} (a text;
## at most 99 characters are read).  @var{msg} is any value; the mailbox
## keeps a copy of it.  No result.
##
## With room in the mailbox the message joins the tail of its buffer, and
## the caller goes on; if a task waits in @code{bnFetch}, the oldest message
## goes at once into that task's message slot and the task is ready again.
## When the mailbox is full the running task blocks with its message: it
## joins the mailbox's writer queue, is waiting, and the kernel's suspend
## hook is called; once a fetch has made room, its message joins the buffer
## and the task is ready again.  The command itself returns at once; what
## runs next is the kernel's choice.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and drops the message.  It refuses a wrong number
## of arguments (and prints the usage), a name that is not a text, and an
## unknown mailbox; a post that would block is refused while no task is
## running, when an interrupt handler calls it, and while the task's slot
## still holds a fetched message that @code{bnRetrieve} has not handed out.
## Without a published kernel (@code{_rtsys}) it prints a notice and does
## nothing.
##
## Called from task code; handler code may post to a mailbox with room.
## @seealso{bnTryPost, bnFetch, bnRetrieve, bnCreateMailbox}
## @end deftypefn
