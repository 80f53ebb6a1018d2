## -*- texinfo -*-
## @deftypefn  {} {@var{n} =} bnDiscardUnsentMessages ()
## @deftypefnx {} {@var{n} =} bnDiscardUnsentMessages (@var{network})
## Discard the messages of the kernel's node that have not been sent yet.
##
## @var{network} is the network number, from 1 (1 when omitted); it is
## truncated.  @var{n} is the number of messages discarded, or -1 when the
## kernel has no usable interface on that network.
##
## The command removes and frees the node's messages that still wait for
## their time stamp (their send time plus the pre-delay).  On a wired
## network it also removes the node's queue of messages waiting for the
## medium, all but the message the node is transmitting, which goes on.
## On a wireless network messages already in flight are left alone.
## Messages already delivered to the node are not touched.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}
## and sets the kernel's error flag.  A wrong number of arguments (the
## message gives the usage) and a network that is not a real number (that
## message begins with @samp{bnSendMsg:}) give no result.  A network
## without an interface of the kernel, an interface that the kernel block
## has not connected yet and a kernel node beyond the network's nodes give
## -1.  Without a published kernel (@code{_rtsys}) it prints a notice and
## does nothing.
##
## Called from task and interrupt handler code.
## @seealso{bnSendMsg, bnSetNetworkParameter, bnInitNetwork}
## @end deftypefn
