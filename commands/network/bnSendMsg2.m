## -*- texinfo -*-
## @deftypefn {} {@var{next} =} bnSendMsg2 (@var{network}, @var{sender}, @var{receiver}, @var{data}, @var{length}, @var{priority}, @var{trigger})
## Send a message over a running network block without a kernel.
##
## @var{network} is the number of a running network block.  @var{sender}
## is the sending node, from 1 to the number of nodes; @var{receiver} the
## receiving node, from 1, or 0 to send to every other node (broadcast).
## @var{data} is any value; the message carries a copy of it.
## @var{length} is the message size in the network's size unit, at least
## 1.  @var{priority} is a number that the priority protocol of the wired
## block arbitrates with, smaller meaning more urgent.  @var{trigger} says
## whether to send: when it truncates to 0, the command returns 0 and
## looks at nothing else.  Numbers meant as integers are truncated.
##
## The command finds the network through the global @code{_nwsys_<n>} that
## its block publishes while it runs, and queues the message at the sender
## node, stamped with the block's time of its last output step plus the
## node's pre-delay.  It changes nothing else in the block.  @var{next} is
## the value to feed to the block's send-trigger input of the sender: 1 if
## the block last saw 0 there, else 0, so that the block sees a change and
## sends the message.
##
## Refusals are notices, printed as they are, and leave @var{next}
## unassigned; nothing is queued.  The command refuses a wrong number of
## arguments (it prints the call form), an argument that is not a real
## number where a number is meant, a network number without a running
## block (@samp{_nwsys_@var{n} not found!}), a sender or receiver outside
## the network's nodes, and a length below 1.
##
## Called from plain Octave code, such as the user function that
## @code{sim_blocks} calls between block steps; no kernel is needed.
## @seealso{bnGetMsg2, bnSendMsg, sim_blocks}
## @end deftypefn
