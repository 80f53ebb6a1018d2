## -*- texinfo -*-
## @deftypefn  {} {@var{blk} =} sfun_start ("bnnetwork", @{@var{protocol}, @var{network}, @var{nodes}, @var{rate}, @var{minframe}, @var{loss}, @var{shares}, @var{slotsize}, @var{schedule}, @var{switchmemory}, @var{buffertype}, @var{overflow}@})
## @deftypefnx {} {@var{trace} =} sim_blocks (@var{blk}, @var{stoptime}, @var{userfcn}, @var{state})
## @deftypefnx {} {@var{y} =} sfun_outputs (@var{blk}, @var{t})
## @deftypefnx {} {@var{zc} =} sfun_zc (@var{blk}, @var{t}, @var{u})
## @deftypefnx {} {} sfun_terminate (@var{blk})
## @deftypefnx {} {@var{msg} =} bnnetwork ("start", @var{handle}, @var{params})
## @deftypefnx {} {[@var{msg}, @var{zc}] =} bnnetwork ("zc", @var{handle}, @var{t}, @var{u})
## @deftypefnx {} {[@var{msg}, @var{y}] =} bnnetwork ("outputs", @var{handle}, @var{t})
## @deftypefnx {} {@var{msg} =} bnnetwork ("terminate", @var{handle})
## @deftypefnx {} {@var{n} =} bnnetwork ("count")
## The wired network block, with six medium-access protocols.
##
## A user starts a block with @code{sfun_start}, giving the module's name
## and its twelve dialog values (below), and gets the block @var{blk}.
## @code{sim_blocks} then runs it from time 0 to @var{stoptime} together
## with the user's code and terminates it at the end.  Or the user steps
## it: @code{sfun_outputs} gives the cell of its two output ports at time
## @var{t}, @code{sfun_zc} takes the send triggers @var{u} and gives the
## zero-crossing signal, and @code{sfun_terminate} ends the block:
##
## @example
## blk = sfun_start ("bnnetwork", @{1, 1, 2, 1000, 16, 0, [], [], [], [], [], []@});
## y = sfun_outputs (blk, 0);      # @{[0 0], [1 2]@}: no delivery, both idle
## zc = sfun_zc (blk, 0, [0 0]);   # 1e6: nothing pending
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
## The twelve dialog values, in this order, with the message that a bad
## one puts into the error status (sizes are in the unit of message
## lengths; numbers meant as integers are truncated):
## @enumerate
## @item protocol: 1 CSMA/CD (collision detection, random backoff), 2 CSMA
## with priorities (smaller message priority first), 3 round robin, 4
## bandwidth shares, 5 slot schedule, 6 switch.  Below 1: "Error in type
## argument".  Above 6 is accepted, but every run of the network prints
## "Protocol not implemented!" and carries nothing.
## @item network: the network number n.
## @item nodes: the number of nodes, at least 1: "Brannic Network: The
## number of nodes must be an integer > 0"; a number beyond the int range,
## or a network the machine's memory cannot hold: "Out of memory".
## @item rate: the data rate in size units per second, above 0: "The data
## rate must be > 0".
## @item minframe: the minimum frame size, at least 0 ("The minimum frame
## size must be >= 0"); a shorter message is sent at this size.
## @item loss: the probability that a delivered message is lost: "The loss
## probability must be between 0 and 1".
## @item shares, protocol 4: each node's share of the data rate, a double
## array with one element per node: "The bandwidth allocations must be a
## vector of doubles", "The number of bandwidth allocations must equal the
## number of nodes".
## @item slotsize, protocol 5: a slot lasts slotsize / rate seconds, above
## 0: "The slot size must be > 0".
## @item schedule, protocol 5: the owner of each slot in turn, a node from
## 1, or 0 for an idle slot: "A schedule must be entered", "Illegal node (<
## 0 or > nbrOfNodes) in schedule".
## @item switchmemory, protocol 6: the switch's buffer memory, at least 1:
## "The switch memory size must be > 0"; beyond the int range: "Out of
## memory".
## @item buffertype, protocol 6: 1 one shared pool, 2 one buffer per output
## port (the memory split evenly): "Error in buffer type argument" below 1.
## @item overflow, protocol 6: at a full buffer 1 retransmits, 2 drops the
## message, printing "Switch buffer full, retransmitting!" or "Switch
## buffer full, dropping!": "Error in buffer type argument" below 1.
## @end enumerate
## Values 7 to 12 are read only on their protocol; give [] otherwise.  On a
## bad value @code{sfun_start} raises an error with the message and the
## block publishes nothing.
##
## Ports, each as wide as the number of nodes, element k for node k: input
## 1, the send triggers (a change by more than 0.1 means that a message was
## queued at that node); output 1, the receive triggers, each flipped
## between 0 and 1 per delivered message; output 2, the node status, k +
## 0.5 while node k sends, k + 0.25 while a message of it waits, k when idle.
## A broadcast whose value the host cannot copy for every receiver (an
## old-style class object inside a cell) ends its transmission delivered to
## nobody and is freed; the output method then raises Octave's error for it,
## and the block goes on.
##
## Timing: the block's one zero-crossing signal is the time left until its
## next network event (1e6 when nothing is pending).  The zero-crossing
## method samples the send triggers and makes an event due at once when
## one changed; the output method runs the network once per changed
## trigger, or at a due event (the first output step included), then
## writes the outputs.
##
## While it runs the block publishes its network in the global
## @code{_nwsys_<n>} (for @code{bnSendMsg2} and @code{bnGetMsg2}; a later
## block with the same number replaces it) and sets its @code{UserData} to
## the network's address as text (@code{sfun_userdata}).  Terminating the
## block removes the global and frees every message still queued.
## @seealso{bnwnetwork, sfun_start, sim_blocks, bnSendMsg2, bnGetMsg2, bnInitNetwork}
## @end deftypefn
