## -*- texinfo -*-
## @deftypefn  {} {[@var{data}, @var{strength}] =} bnGetMsg ()
## @deftypefnx {} {[@var{data}, @var{strength}] =} bnGetMsg (@var{network})
## Take the oldest message delivered to the kernel's node on a network.
##
## @var{network} is the network number, from 1 (1 when omitted); it is
## truncated.  @var{data} is a copy of the value that was sent, or the
## empty matrix @code{[]} when no message is taken.  @var{strength}, given
## only when asked for, is the message's received signal strength in dBm
## as the wireless block measured it; messages over a wired network, and
## calls that take no message, give 0.
##
## The command removes the oldest message from the queue of messages
## delivered to the kernel's node (through the interface that
## @code{bnInitNetwork} created first for that network) and frees it.  It
## does not look at the node's receive trigger: a call on an empty queue is
## no error and returns @code{[]}.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}
## and sets the kernel's error flag.  A wrong number of arguments (the
## message gives the usage) and a network that is not a real number give
## no result at all; a network without an interface of the kernel, or whose
## interface the kernel block has not connected yet, and a kernel node
## beyond the network's nodes give @code{[]} and 0.
## Without a published kernel (@code{_rtsys}) it prints a notice and does
## nothing.
##
## Called from the code of the network handler that @code{bnInitNetwork}
## bound, or from any other task or handler code of the kernel.
## @seealso{bnSendMsg, bnInitNetwork, bnGetMsg2}
## @end deftypefn
