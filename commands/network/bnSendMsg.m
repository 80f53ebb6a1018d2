## -*- texinfo -*-
## @deftypefn  {} {} bnSendMsg (@var{receiver}, @var{data}, @var{length})
## @deftypefnx {} {} bnSendMsg (@var{receiver}, @var{data}, @var{length}, @var{priority})
## Send a message from the kernel's node over a network block.
##
## @var{receiver} is the receiving node, counted from 1, on network 1, or a
## row @code{[@var{network} @var{receiver}]} for another network; receiver 0
## sends to every other node (broadcast).  Both numbers are truncated.
## @var{data} is any value; the message carries a copy of it.
## @var{length} is the message size in the network's size unit (its data
## rate is that unit per second); it is truncated and not range-checked, and
## a message smaller than the network's minimum frame size is sent at that
## size.  @var{priority} is a number that the priority protocol of the wired
## block arbitrates with, smaller meaning more urgent; without it, or when
## it is -1e15, it is the kernel's node number minus 1.  No result.
##
## The message is stamped with the kernel's local time, (time - clock
## offset) / clock drift, plus the node's pre-delay, and queued at the
## kernel's node of the network block, which sends it once that time has
## come.  The command then flips the interface's send-trigger value between
## 0 and 1; the kernel block passes it on to the network block.
##
## Refusals are error reports: the command prints @samp{??? @var{message}},
## sets the kernel's error flag and queues nothing.  It refuses a wrong
## number of arguments (and prints the usage), a receiver that is neither a
## number nor a 1-by-2 row, a length or priority that is not a number, a
## network without an interface of the kernel (@code{bnInitNetwork}) or
## whose interface the kernel block has not connected yet, a receiver
## above the number of nodes or below 0, and a kernel node beyond the
## network's nodes.  Without a published kernel
## (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from task and interrupt handler code.
## @seealso{bnGetMsg, bnInitNetwork, bnSetNetworkParameter, bnDiscardUnsentMessages, bnSendMsg2}
## @end deftypefn
