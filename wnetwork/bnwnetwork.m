## -*- texinfo -*-
## @deftypefn  {} {@var{blk} =} sfun_start ("bnwnetwork", @{@var{protocol}, @var{network}, @var{nodes}, @var{rate}, @var{minframe}, @var{power_dBm}, @var{threshold_dBm}, @var{pathlossexp}, @var{userpathloss}, @var{pathlossfcn}, @var{acktimeout}, @var{retrylimit}, @var{codingthreshold}@})
## @deftypefnx {} {@var{trace} =} sim_blocks (@var{blk}, @var{stoptime}, @var{userfcn}, @var{state})
## @deftypefnx {} {@var{y} =} sfun_outputs (@var{blk}, @var{t})
## @deftypefnx {} {@var{zc} =} sfun_zc (@var{blk}, @var{t}, @var{u}, @var{xpos}, @var{ypos})
## @deftypefnx {} {} sfun_terminate (@var{blk})
## @deftypefnx {} {@var{msg} =} bnwnetwork ("start", @var{handle}, @var{params})
## @deftypefnx {} {[@var{msg}, @var{zc}] =} bnwnetwork ("zc", @var{handle}, @var{t}, @var{u}, @var{xpos}, @var{ypos})
## @deftypefnx {} {[@var{msg}, @var{y}] =} bnwnetwork ("outputs", @var{handle}, @var{t})
## @deftypefnx {} {@var{msg} =} bnwnetwork ("terminate", @var{handle})
## @deftypefnx {} {@var{n} =} bnwnetwork ("count")
## The wireless network block, with a radio model and two access protocols.
##
## A user starts a block with @code{sfun_start}, giving the module's name
## and its thirteen dialog values (below), and gets the block @var{blk}.
## @code{sim_blocks} then runs it from time 0 to @var{stoptime} together
## with the user's code, which gives the three input ports as a cell, and
## terminates it at the end.  Or the user steps it: @code{sfun_outputs}
## gives the cell of its three output ports at time @var{t},
## @code{sfun_zc} takes the send triggers @var{u} and the node positions
## @var{xpos} and @var{ypos} and gives the zero-crossing signal, and
## @code{sfun_terminate} ends the block:
##
## @example
## blk = sfun_start ("bnwnetwork", @{1, 1, 2, 1000, 16, 20, -48, 3.5,
##                   "off", "", 4e-5, 5, 0.03@});
## y = sfun_outputs (blk, 0);
## zc = sfun_zc (blk, 0, [0 0], [0 10], [0 0]);   # nodes 10 m apart
## sfun_terminate (blk);
## @end example
##
## The calls that name the module and a method (the last five forms
## above) are those through which the block host stand-in drives the
## module.  @var{msg} is empty, or the error status a method left (the
## block is gone then); @qcode{"count"} gives the number of live blocks of
## the module.  The driver's own loop (@code{sim_blocks}) calls none of
## them: it runs the block's methods through the method table that the
## module exports, which it reads from the module's loaded image without
## calling the module.  A live block keeps the module's code loaded, and
## so does a run that uses the table, whatever user code does to the
## module (@code{munlock}, @code{clear}); once neither does, @code{clear}
## unloads it.
##
## The thirteen dialog values, in this order, with the message that a bad
## one puts into the error status (sizes are in the unit of message
## lengths; numbers meant as integers are truncated):
## @enumerate
## @item protocol: 1 WLAN 802.11, 2 CSMA-CA 802.15.4.  Any other value
## prints "Protocol not implemented!"; below 1 it then fails with "Error
## in type argument", above 2 it is accepted and every run of the network
## prints the same notice and carries nothing.
## @item network: the network number n.
## @item nodes: the number of nodes, at least 1: "Brannic Network: The
## number of nodes must be an integer > 0"; a number beyond the int range,
## or a network the machine's memory cannot hold: "Out of memory".
## @item rate: the data rate in size units per second: "The data rate must
## be > 0".
## @item minframe: the minimum frame size ("The minimum frame size must be
## >= 0"); a shorter message is sent at this size.
## @item power_dBm: every node's transmit power in dBm.
## @item threshold_dBm: the receiver threshold in dBm; a weaker message is
## not received.
## @item pathlossexp: the built-in path loss gives P / (d + 1)^pathlossexp
## at d metres: "The path loss exponent must be larger than 0".
## @item userpathloss, "on" or "off": "on" selects the user's path-loss
## function, any other text the built-in one, for every wireless block
## (the one set up last decides).
## @item pathlossfcn, with "on": the name of a function
## @code{pathlossfcn (P, sender, xs, ys, receiver, xr, yr, t)} (power in W,
## nodes from 0) that returns the received power in W: "No pathloss
## function defined" when it is not a text.  A call that fails prints
## "Error while trying to call the user specified pathloss function" and
## gives 0.
## @item acktimeout: seconds before an unacknowledged message is sent
## again: "The acktimeout must be larger than or equal to 0".
## @item retrylimit: resends before a message is dropped: "The retrylimit
## must be larger than or equal to 0".
## @item codingthreshold: the share of a message's length units that error
## coding repairs: "The error coding threshold must be in the interval
## [0,1]".
## @end enumerate
## On a bad value @code{sfun_start} raises an error with the message and the
## block publishes nothing.  Every start with a valid number of nodes
## prints an empty line; the first one after loading the module whose
## values 1 to 8 pass also prints the network data (transmit power,
## receiver threshold, maximum reach).
##
## Ports, each as wide as the number of nodes, element k for node k:
## inputs 1 to 3, the send triggers (a change by more than 0.1 means that a
## message was queued at that node) and the nodes' x and y positions in
## metres; outputs 1 to 3, the receive triggers, each flipped between 0 and
## 1 per delivered message, the node status (k + 0.5 while node k sends, k
## + 0.25 while a message of it waits, k when idle) and the transmit power
## in W while the node sends, else 0.  A message that collides, arrives
## below the threshold or fails the bit-error test is sent again after the
## ACK time-out, or dropped past the retry limit; a broadcast copy is
## dropped at once.  A broadcast whose value the host cannot copy for every
## receiver (an old-style class object inside a cell) is freed unsent, the
## medium left as it was, and the output method raises Octave's error for
## it; an interrupt (Ctrl-C) in the path-loss function during a broadcast
## frees it unsent too, switches its signal off and goes on.  The block
## goes on either way.
##
## Timing: the block's one zero-crossing signal is the time left until its
## next network event (1e6 when nothing is pending).  The zero-crossing
## method samples the send triggers and the positions and makes an event
## due at once when a trigger changed; the output method runs the network
## once per changed trigger, or at a due event (the first output step
## included), then writes the outputs.
##
## While it runs the block publishes its network in the global
## @code{_nwsys_<n>} (for @code{bnSendMsg2} and @code{bnGetMsg2}, which like
## @code{bnGetMsg} return each message's received signal strength in dBm)
## and sets its @code{UserData} to the network's address as text
## (@code{sfun_userdata}).  Terminating the block removes the global and
## frees every message still queued.
## @seealso{bnnetwork, sfun_start, sim_blocks, bnSendMsg2, bnGetMsg2, bnSetNetworkParameter}
## @end deftypefn
