## -*- texinfo -*-
## @deftypefn  {} {} bnSetNetworkParameter (@var{parameter}, @var{value})
## @deftypefnx {} {} bnSetNetworkParameter (@var{network}, @var{parameter}, @var{value})
## Set the transmit power or a delay of the kernel's node on a network.
##
## @var{network} is the network number, from 1 (1 when omitted); its first
## element is taken and truncated.  @var{parameter} is one of these texts,
## matched exactly (letter case included):
##
## @table @code
## @item transmitpower
## the node's transmit power, @var{value} in dBm (kept in watts,
## 10^(@var{value}/10)/1000); only the wireless block uses it.
## @item predelay
## seconds added to the time stamp of every message the node sends from
## now on.
## @item postdelay
## seconds that a message delivered to the node waits before the node's
## receive trigger flips.
## @end table
##
## @var{value} is the first element of a double array; it is not
## range-checked.  No result.  While the kernel block has not yet connected
## the interface (@code{bnInitNetwork}) to its network block, the value is
## kept in the interface for the kernel block to apply; the last value set
## counts.
##
## Refusals are error reports: the command prints @samp{??? @var{message}},
## sets the kernel's error flag and stores nothing.  It refuses a wrong
## number of arguments (and prints the usage), a parameter that is not a
## text, a network or value that is not a double, a network without an
## interface of the kernel (that message begins with @samp{bnSendMsg:}), and
## a kernel node beyond the network's nodes.  Any other parameter text is
## only a notice: nothing is stored and the flag is left alone.  Without a
## published kernel (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from the kernel's initialisation function and from task and
## interrupt handler code.
## @seealso{bnInitNetwork, bnSendMsg, bnDiscardUnsentMessages}
## @end deftypefn
