## Set-up, dialog checks, publication and termination of the wired block.

%!function msg = setup_error (p)
%!  ## The message that ends the set-up, '' when the block starts.
%!  msg = "";
%!  try
%!    blk = sfun_start ("bnnetwork", p);
%!    sfun_terminate (blk);
%!  catch err
%!    msg = err.message;
%!  end_try_catch
%!endfunction

%!function y = first_outputs (p)
%!  blk = sfun_start ("bnnetwork", p);
%!  y = sfun_outputs (blk, 0);
%!  sfun_terminate (blk);
%!endfunction

%!test
%! ## node counts: truncated toward zero, and anything not an integer > 0 fails
%! y = first_outputs (wired_params (3, 2.7));
%! assert (y, {[0 0], [1 2]});
%! bad = {0.5, 0, -3, [1 2], NaN, -Inf, -1e10, "ab", 2+1i, sparse(2), [], {2}};
%! for k = 1:numel (bad)
%!   assert (setup_error (wired_params (3, bad{k})),
%!           "Brannic Network: The number of nodes must be an integer > 0");
%! endfor

%!test
%! ## a node count whose network cannot be had, above the int range or with
%! ## records that do not fit the machine, ends set-up before the ports are
%! ## sized: nothing made, nothing published
%! for n = {2^28, 2^31 - 1, 2^31, 1e10, 1e300, Inf}
%!   assert (setup_error (wired_params (3, n{1})), "Out of memory");
%! endfor
%! assert (bnnetwork ("count"), 0);
%! assert (numel (whos ("global", "_nwsys_1")), 0);
%! assert_no_live_records ();

%!function s = built (p)
%!  ## The network record as set-up leaves it, and each node's port memory.
%!  blk = sfun_start ("bnnetwork", p);
%!  s = wired_probe ("net", p{2});
%!  s.portMemory = arrayfun (@(i) wired_probe ("node", p{2}, i).portMemory, 0:s.nbrOfNodes-1);
%!  sfun_terminate (blk);
%!endfunction

%!test
%! ## the record's fields after set-up
%! s = built (wired_params (1, 1, 2, 5, 3, 4.9, 4, 250, 5, 64.8, 6, 0.25));
%! assert ({s.type, s.networkNbr, s.nbrOfNodes, s.dataRate, s.minFrameSize, s.lossProb},
%!         {0, 5, 4, 250, 64, 0.25});
%! assert ({s.time, s.prevTime, s.rrTime, s.sending, s.rrTurn, s.lastStart, s.nextHit},
%!         {0, 0, 0, -1, 3, -1, 0});
%! assert ({s.inputs, s.oldInputs, s.rcvOutputs, s.nodeStatus},
%!         {zeros(1,4), zeros(1,4), zeros(1,4), [1 2 3 4]});
%! assert (s.bandwidths, []);
%! assert (s.slotSchedule, []);
%! assert (built (wired_params (1, 6.9, 10, 30, 11, 1, 12, 1)).type, 5);
%! assert (built (wired_params (1, 7)).type, 6);

%!test
%! ## protocol parameters: shares, slots and the switch memory split over the ports
%! s = built (wired_params (1, 4, 7, [0.5; 0.25; 0.25]));
%! assert (s.bandwidths, [0.5 0.25 0.25]);
%! s = built (wired_params (1, 5, 4, 1000, 8, 10, 9, [1 0 3 3]));
%! assert ({s.slotTime, s.scheduleLength, s.slotSchedule, s.slotIndex, s.slotStart},
%!         {0.01, 4, [0 -1 2 2], 3, -0.01});
%! assert (built (wired_params (1, 5, 8, 1, 9, 2.9)).slotSchedule, 1);
%! cases = {1, 1, 0, 0; 2, 2, 1, 1; 3, 2, 2, 1};
%! for k = 1:rows (cases)
%!   s = built (wired_params (1, 6, 10, 100.7, 11, cases{k,1}, 12, cases{k,2}));
%!   assert ({s.switchMemory, s.poolMemory, s.portMemory, s.bufferType, s.overflowPolicy},
%!           {100, 100, [33 33 33], cases{k,3}, cases{k,4}});
%! endfor

%!test
%! ## after set-up of 4 nodes: node status i + 1.0, receive triggers 0
%! assert (first_outputs (wired_params (3, 4)), {[0 0 0 0], [1 2 3 4]});

%!test
%! ## the dialog has exactly twelve parameters
%! p = wired_params ();
%! assert (setup_error (p(1:11)), "Block 'bnnetwork' expects 12 dialog parameters, but 11 were given");
%! assert (setup_error ([p {0}]), "Block 'bnnetwork' expects 12 dialog parameters, but 13 were given");

%!test
%! ## protocol codes; 6.9 is SWITCHED, which then checks its switch memory
%! assert (setup_error (wired_params (1, 1)), "");
%! assert (setup_error (wired_params (1, 6.9)), "The switch memory size must be > 0");
%! assert (setup_error (wired_params (1, 6.9, 10, 30, 11, 1, 12, 1)), "");
%! assert (setup_error (wired_params (1, 7)), "");
%! for bad = {0.5, 0, -1, NaN, -Inf, "a", [1 2], 1+1i, sparse(1), []}
%!   assert (setup_error (wired_params (1, bad{1})), "Error in type argument");
%! endfor

%!test
%! ## data rate, minimum frame size and loss probability with their tolerances
%! cases = {
%!   4, 0,        "The data rate must be > 0"
%!   4, -1,       "The data rate must be > 0"
%!   4, NaN,      "The data rate must be > 0"
%!   4, "x",      "The data rate must be > 0"
%!   4, 1e-9,     ""
%!   5, 0,        ""
%!   5, 2.5,      ""
%!   5, -1,       "The minimum frame size must be >= 0"
%!   5, NaN,      "The minimum frame size must be >= 0"
%!   5, 1e12,     "The minimum frame size must be >= 0"
%!   5, [],       "The minimum frame size must be >= 0"
%!   6, -1e-7,    ""
%!   6, 0,        ""
%!   6, 1,        ""
%!   6, 1.0000001, ""
%!   6, -2e-7,    "The loss probability must be between 0 and 1"
%!   6, 1.0000002, "The loss probability must be between 0 and 1"
%!   6, NaN,      "The loss probability must be between 0 and 1"
%!   6, [0 0],    "The loss probability must be between 0 and 1"
%! };
%! for k = 1:rows (cases)
%!   assert (setup_error (wired_params (cases{k,1}, cases{k,2})), cases{k,3});
%! endfor

%!test
%! ## bandwidth shares are read on BANDWIDTH_SHARE only
%! bw = @(v) wired_params (1, 4, 7, v);
%! assert (setup_error (bw ([0.5 0.25 0.25])), "");
%! assert (setup_error (bw ([0.5; 0.25; 0.25])), "");
%! assert (setup_error (bw ([0.5 0.5])),
%!         "The number of bandwidth allocations must equal the number of nodes");
%! assert (setup_error (bw ([])),
%!         "The number of bandwidth allocations must equal the number of nodes");
%! for bad = {"abc", {1, 2, 3}, sparse([1 1 1]), int8([1 1 1]), true(1, 3)}
%!   assert (setup_error (bw (bad{1})), "The bandwidth allocations must be a vector of doubles");
%! endfor
%! assert (setup_error (wired_params (7, "abc")), "");

%!test
%! ## slot size and schedule on SLOT_SCHEDULE only
%! slots = @(size, sched) wired_params (1, 5, 4, 1000, 8, size, 9, sched);
%! cases = {
%!   10, [1 0 3 3],   ""
%!   10, [2.9],       ""
%!   10, [1; 2; 3],   ""
%!   10, [],          "A schedule must be entered"
%!   10, "abc",       "A schedule must be entered"
%!   10, [1 4],       "Illegal node (< 0 or > nbrOfNodes) in schedule"
%!   10, [-1],        "Illegal node (< 0 or > nbrOfNodes) in schedule"
%!   10, [1 NaN],     "Illegal node (< 0 or > nbrOfNodes) in schedule"
%!   10, [1 1e11],    "Illegal node (< 0 or > nbrOfNodes) in schedule"
%!   0,  [1 2],       "The slot size must be > 0"
%!   -5, [1 2],       "The slot size must be > 0"
%!   NaN, [1 2],      "The slot size must be > 0"
%!   [1 2], [1 2],    "The slot size must be > 0"
%! };
%! for k = 1:rows (cases)
%!   assert (setup_error (slots (cases{k,1}, cases{k,2})), cases{k,3});
%! endfor
%! assert (setup_error (wired_params (8, 0, 9, [])), "");

%!test
%! ## switch memory, buffer type and overflow behaviour on SWITCHED only
%! sw = @(mem, buf, ovf) wired_params (1, 6, 10, mem, 11, buf, 12, ovf);
%! cases = {
%!   100, 1, 1,   ""
%!   100, 2, 2,   ""
%!   100, 3, 1,   ""
%!   1,   1, 1,   ""
%!   0,   1, 1,   "The switch memory size must be > 0"
%!   0.9, 1, 1,   "The switch memory size must be > 0"
%!   NaN, 1, 1,   "The switch memory size must be > 0"
%!   -Inf, 1, 1,  "The switch memory size must be > 0"
%!   2^31 - 1, 1, 1, ""
%!   2^31, 1, 1,  "Out of memory"
%!   1e10, 1, 1,  "Out of memory"
%!   Inf, 1, 1,   "Out of memory"
%!   100, 0, 1,   "Error in buffer type argument"
%!   100, 0.5, 1, "Error in buffer type argument"
%!   100, "x", 1, "Error in buffer type argument"
%!   100, 1, 0,   "Error in buffer type argument"
%!   100, 1, NaN, "Error in buffer type argument"
%!   100, 1, -2,  "Error in buffer type argument"
%! };
%! for k = 1:rows (cases)
%!   assert (setup_error (sw (cases{k,1}, cases{k,2}, cases{k,3})), cases{k,3+1});
%! endfor
%! assert (setup_error (wired_params (10, 0, 11, 0, 12, 0)), "");

%!test
%! ## publication: UserData and _nwsys_3 hold the same address; gone after termination
%! blk = sfun_start ("bnnetwork", wired_params (2, 3));
%! global _nwsys_3
%! ud = sfun_userdata (blk);
%! assert (ischar (ud) && strncmp (ud, "0x", 2));
%! assert (isa (_nwsys_3, "double") && isscalar (_nwsys_3) && isreal (_nwsys_3));
%! assert (typecast (_nwsys_3, "uint64"), uint64 (hex2dec (ud(3:end))));
%! clear _nwsys_3
%! assert (numel (whos ("global", "_nwsys_3")), 1);
%! sfun_terminate (blk);
%! assert (isempty (whos ("global", "_nwsys_3")));
%! sfun_terminate (blk);  # a second call does nothing

%!test
%! ## a failed check publishes nothing
%! clear -global _nwsys_4
%! h = sfun_host ("new") + 1;
%! assert (setup_error (wired_params (2, 4, 4, 0)), "The data rate must be > 0");
%! assert (isempty (whos ("global", "_nwsys_4")));
%! assert (sfun_host ("get", h), []);

%!test
%! ## two blocks with different network numbers side by side
%! a = sfun_start ("bnnetwork", wired_params (2, 1, 3, 2));
%! b = sfun_start ("bnnetwork", wired_params (2, 2, 3, 5));
%! assert (! strcmp (sfun_userdata (a), sfun_userdata (b)));
%! assert (numel (whos ("global", "_nwsys_1")), 1);
%! assert (numel (whos ("global", "_nwsys_2")), 1);
%! assert (sfun_outputs (a, 0), {[0 0], [1 2]});
%! assert (sfun_outputs (b, 0), {zeros(1,5), 1:5});
%! sfun_terminate (a);
%! assert (isempty (whos ("global", "_nwsys_1")));
%! assert (numel (whos ("global", "_nwsys_2")), 1);
%! assert (sfun_outputs (b, 0), {zeros(1,5), 1:5});
%! sfun_terminate (b);
%! assert (isempty (whos ("global", "_nwsys_2")));

%!test
%! ## a terminated block takes no further calls
%! blk = sfun_start ("bnnetwork", wired_params ());
%! sfun_terminate (blk);
%! fail ("sfun_outputs (blk, 0)", "no such block");

%!test
%! ## bad dialog values of every kind give a message or a defined value, never a crash
%! bad = {"text", 1+2i, [], [1 2; 3 4], sparse(1), NaN, Inf, -Inf, 1e300, -1e300, {1}, ...
%!        struct("a", 1), int32(2), true, single(2)};
%! for proto = 1:7
%!   for k = [1 2 4:12]
%!     for b = 1:numel (bad)
%!       p = wired_params (1, proto, 10, 10, 11, 1, 12, 1, 7, [1 1 1], 8, 1, 9, [1 2 3]);
%!       p{k} = bad{b};
%!       msg = setup_error (p);
%!       assert (ischar (msg));
%!     endfor
%!   endfor
%! endfor
%! assert (numel (whos ("global", "_nwsys_1")) + numel (whos ("global", "_nwsys_0")) <= 2);
%! clear -global _nwsys_0 _nwsys_1

%!test
%! assert (bnnetwork ("count"), 0);
%! assert_no_live_records ();
