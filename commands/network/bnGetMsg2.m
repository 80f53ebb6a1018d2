## -*- texinfo -*-
## @deftypefn {} {[@var{data}, @var{strength}] =} bnGetMsg2 (@var{network}, @var{receiver}, @var{trigger})
## Take the oldest message delivered to a network node, without a kernel.
##
## @var{network} is the number of a running network block; @var{receiver}
## the node, from 1 to the number of nodes.  @var{trigger} says whether to
## take a message: when it truncates to 0, @var{data} is 0 and the command
## does nothing else.  Numbers are truncated.  @var{data} is a copy of the
## value that was sent.  @var{strength}, given when asked for, is the
## message's received signal strength in dBm as the wireless block measured
## it; messages over a wired network give 0.
##
## The command finds the network through the global @code{_nwsys_<n>} that
## its block publishes while it runs, removes the oldest message from the
## node's queue of delivered messages and frees it.  Call it when the
## node's receive trigger (the block's first output) has flipped, once per
## flip.  When no message waits, @var{data} is not given (on 32-bit hosts
## a notice is printed as well).
##
## Refusals are notices, printed as they are; nothing is taken and
## @var{data} is not given.  The command refuses a wrong number of
## arguments (it prints the usage), an argument that is not a real 1-by-1
## double, a network number without a running block (@samp{_nwsys_@var{n}
## not found!}) and a receiver outside the network's nodes.  The first two
## give no @var{strength} either; the last two, like an empty queue, give
## a @var{strength} of 0 when it is asked for.
##
## A result that is not given cannot be assigned.  So the form
## @code{[@var{data}, @var{strength}] = bnGetMsg2 (@dots{})} works only
## when a message is taken: with a zero trigger Octave assigns @var{data}
## (0) and then raises the error @samp{element number 2 undefined in
## return list}; with an empty queue or a refusal it raises
## @samp{element number 1 undefined in return list} and assigns neither.
## @code{[~, @var{strength}] = @dots{}} gets past an empty queue, a missing
## network or a receiver out of range, with the strength 0, but not past a
## zero trigger or the other refusals (@samp{element number 2 undefined in
## return list}).  The one-result form @code{@var{data} = bnGetMsg2
## (@dots{})} without a message raises @samp{value on right hand side of
## assignment is undefined} and leaves @var{data} as it was; a call whose
## result is not assigned raises nothing.
##
## Called from plain Octave code, such as the user function that
## @code{sim_blocks} calls between block steps; no kernel is needed.
## @seealso{bnSendMsg2, bnGetMsg, sim_blocks}
## @end deftypefn
