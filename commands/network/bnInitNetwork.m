## -*- texinfo -*-
## @deftypefn  {} {} bnInitNetwork (@var{network}, @var{node}, @var{nwhandler})
## @deftypefnx {} {} bnInitNetwork (@var{node}, @var{nwhandler})
## Make an interrupt handler the kernel's network handler on a network.
##
## @var{network} is the network number (the network block's number, from 1;
## 1 when omitted).  @var{node} is the kernel's node on that network,
## counted from 1.  Both are truncated toward zero.  @var{nwhandler} names
## an interrupt handler of the kernel (@code{bnCreateInterruptHandler}); at
## most 99 characters are kept.  No result.
##
## The command creates a network interface of the kernel: the handler
## becomes its network handler, to be run when a message for the node
## arrives, and is bound for good (no timer, trigger or overrun slot may
## take it afterwards).  Interfaces are numbered 1, 2, @dots{} in the order
## of their creation over all networks; interface k sends through element k
## of the kernel's send-trigger values.  The kernel block connects the
## interface to the network block and routes the node's receive trigger to
## the handler.  A second interface on the same network is never used by
## the other network commands, which take the first one.  The node is not
## checked against the size of the network, nor that such a network exists.
##
## A wrong number of arguments (the message gives the usage) and an
## argument of the wrong type are Octave errors, with messages beginning
## @samp{bnInitNetwork: }; the kernel's error flag is left alone.  The
## network and the node must each be a real (not complex), full 1-by-1
## double: any other value, such as @code{int32 (2)}, @code{single (1)},
## @code{true}, @code{sparse (1)}, @code{complex (1, 0)}, @code{[]} or
## @code{[1 2]}, raises @samp{bnInitNetwork: network must be an integer} or
## @samp{bnInitNetwork: node must be an integer} (a double that is no whole
## number is accepted and truncated).  The handler name must be a
## character array of one row (@code{""} has none), else
## @samp{bnInitNetwork: nwhandler must be a string}.  The arguments are
## tested in their order, and the first that fails gives the error.
##
## The other refusals are error reports: the command prints
## @samp{??? @var{message}}, sets the kernel's error flag and creates
## nothing.  It refuses a handler that does not exist, a network or node
## number below 1, and a handler that is already bound.  Without a published
## kernel (@code{_rtsys}) it prints a notice and does nothing, whatever the
## arguments.
##
## Called from the kernel's initialisation function.
## @seealso{bnCreateInterruptHandler, bnSendMsg, bnGetMsg, bnSetNetworkParameter}
## @end deftypefn
