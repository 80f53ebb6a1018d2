## Set-up, dialog checks, publication and termination of the wireless block.

%!function p = wl (varargin)
%!  ## WLAN network 1 of 2 nodes at 1000 units/s, 20 dBm, threshold -80 dBm,
%!  ## exponent 2, built-in path loss; each pair sets dialog parameter k to v.
%!  p = {1, 1, 2, 1000, 0, 20, -80, 2, "off", "", 0.001, 2, 0};
%!  for k = 1:2:numel (varargin)
%!    p{varargin{k}} = varargin{k+1};
%!  endfor
%!endfunction

%!function [msg, out] = setup_error (p)
%!  ## The message that ends the set-up ('' when the block starts) and what it printed.
%!  msg = "";
%!  out = evalc (["try, blk = sfun_start ('bnwnetwork', p); sfun_terminate (blk);", ...
%!                "catch err, msg = err.message; end_try_catch"]);
%!endfunction

%!function [s, nodes] = built (p)
%!  ## The network record as set-up leaves it, and its nodes.
%!  evalc ("blk = sfun_start ('bnwnetwork', p);");
%!  s = wireless_probe ("net", p{2});
%!  for i = 1:s.nbrOfNodes
%!    nodes(i) = wireless_probe ("node", p{2}, i - 1);
%!  endfor
%!  evalc ("s.y = sfun_outputs (blk, 0);");
%!  sfun_terminate (blk);
%!endfunction

%!test
%! ## the network data is printed once per loaded module, at the first set-up
%! clear bnwnetwork
%! out = evalc ("blk = sfun_start ('bnwnetwork', wl ());");
%! sfun_terminate (blk);
%! assert (out, ["\nWireless network data:\n", ...
%!               "Transmit power is:\t20.00 dbm \t<==> 100.00 mW\n", ...
%!               "Receiver threshold is:\t-80.00 dbm \t<==> 1.00e-08 mW\n", ...
%!               "Maximum signal reach is calculated to:\t99999.00 m\n\n"]);
%! assert (evalc ("blk = sfun_start ('bnwnetwork', wl (6, 0));"), "\n");
%! sfun_terminate (blk);
%! clear bnwnetwork
%! out = evalc ("blk = sfun_start ('bnwnetwork', wl (6, 0));");
%! sfun_terminate (blk);
%! assert (strfind (out, "Transmit power is:\t0.00 dbm \t<==> 1.00 mW\n") > 0);
%! ## a threshold that cannot be read counts as 0 dBm
%! clear bnwnetwork
%! out = evalc ("blk = sfun_start ('bnwnetwork', wl (6, 0, 7, 'x'));");
%! sfun_terminate (blk);
%! assert (strfind (out, "Receiver threshold is:\t0.00 dbm \t<==> 1.00e+00 mW\n") > 0);

%!test
%! ## node counts: truncated toward zero, anything not an integer > 0 fails first
%! [s, nodes] = built (wl (3, 2.7));
%! assert (s.nbrOfNodes, 2);
%! assert (s.y, {[0 0], [1 2], [0 0]});
%! bad = {0.5, 0, -3, [1 2], NaN, -Inf, -1e10, "ab", 2+1i, sparse(2), []};
%! for k = 1:numel (bad)
%!   assert (setup_error (wl (3, bad{k}, 4, 0)),
%!           "Brannic Network: The number of nodes must be an integer > 0");
%! endfor
%! assert (exist ("_nwsys_1"), 0);
%! assert_no_live_records ();

%!test
%! ## a node count whose network cannot be had (each node keeps a signal level
%! ## per node) ends set-up before anything is printed, declared or made
%! for n = {2^28, 2^31 - 1, 2^31, 1e10, Inf}
%!   [msg, out] = setup_error (wl (3, n{1}));
%!   assert ({msg, out}, {"Out of memory", ""});
%! endfor
%! assert (bnwnetwork ("count"), 0);
%! assert (numel (whos ("global", "_nwsys_1")), 0);
%! assert_no_live_records ();

%!test
%! ## the record and its nodes after set-up
%! [s, nodes] = built (wl (2, 4, 3, 3, 4, 250, 5, 64.8, 6, -30, 7, -90, 8, 3.5, 11, 0.002, 12, 5, 13, 0.25));
%! assert ({s.type, s.networkNbr, s.nbrOfNodes, s.dataRate, s.minFrameSize},
%!         {6, 4, 3, 250, 64});
%! assert (s.receiverThreshold, 1e-12, 1e-25);
%! assert ({s.pathlossExponent, s.acktimeout, s.retrylimit, s.errorCodingThreshold},
%!         {3.5, 0.002, 5, 0.25});
%! assert ({s.time, s.prevTime, s.sending}, {0, 0, -1});
%! assert ({s.inputs, s.oldInputs, s.rcvOutputs, s.nodeStatus, s.powerOutputs},
%!         {zeros(1,3), zeros(1,3), zeros(1,3), [1 2 3], zeros(1,3)});
%! assert ([nodes.transmitpower], 1e-6 * ones (1, 3), 1e-18);
%! assert ([nodes.totalPower], 8.9e-14 * ones (1, 3));
%! assert ({nodes.signalLevels}, {zeros(1,3), zeros(1,3), zeros(1,3)});
%! assert ([nodes.state nodes.retries nodes.xpos nodes.ypos nodes.backoff], zeros (1, 15));
%! assert (built (wl (6, [1 2])).nodeStatus, [1 2]);
%! [~, nodes] = built (wl (6, [1 2]));
%! assert ([nodes.transmitpower], [0 0]);
%! assert_no_live_records ();

%!test
%! ## protocol codes: 1 and 2 are the two protocols, others are not implemented
%! assert (built (wl (1, 1.9)).type, 6);
%! assert (built (wl (1, 2)).type, 7);
%! [msg, out] = setup_error (wl (1, 3));
%! assert ({msg, out}, {"", "\nProtocol not implemented!\n"});
%! assert (built (wl (1, 3)).type, 2);
%! [msg, out] = setup_error (wl (1, 0));
%! assert ({msg, out}, {"Error in type argument", "\nProtocol not implemented!\n"});
%! [msg, out] = setup_error (wl (1, [1 2]));
%! assert ({msg, out}, {"Error in type argument", "\n"});

%!test
%! ## every dialog check with its message; the limits themselves pass
%! cases = {4, 0, "The data rate must be > 0";
%!          4, -5, "The data rate must be > 0";
%!          4, "x", "The data rate must be > 0";
%!          5, -1, "The minimum frame size must be >= 0";
%!          8, 0, "The path loss exponent must be larger than 0";
%!          11, -1e-9, "The acktimeout must be larger than or equal to 0";
%!          12, -1, "The retrylimit must be larger than or equal to 0";
%!          13, -0.01, "The error coding threshold must be in the interval [0,1]";
%!          13, 1.01, "The error coding threshold must be in the interval [0,1]";
%!          5, 0, ""; 8, 0.001, ""; 11, 0, ""; 12, 0, ""; 13, 0, ""; 13, 1, "";
%!          ## a value that cannot be read fails its check
%!          4, NaN, "The data rate must be > 0";
%!          5, "x", "The minimum frame size must be >= 0";
%!          5, NaN, "The minimum frame size must be >= 0";
%!          8, [], "The path loss exponent must be larger than 0";
%!          8, NaN, "The path loss exponent must be larger than 0";
%!          11, "a", "The acktimeout must be larger than or equal to 0";
%!          12, {1}, "The retrylimit must be larger than or equal to 0";
%!          13, [0 1], "The error coding threshold must be in the interval [0,1]";
%!          13, NaN, "The error coding threshold must be in the interval [0,1]";
%!          2, "n", ""; 6, "p", ""; 7, [1 2], ""; 9, 5, ""};
%! for k = 1:rows (cases)
%!   assert (setup_error (wl (cases{k,1}, cases{k,2})), cases{k,3});
%! endfor
%! assert (setup_error (wl (9, "on", 10, 7)), "No pathloss function defined");
%! assert (exist ("_nwsys_1"), 0);
%! assert_no_live_records ();

%!test
%! ## the dialog has exactly thirteen parameters
%! p = wl ();
%! assert (setup_error (p(1:12)), "Block 'bnwnetwork' expects 13 dialog parameters, but 12 were given");
%! assert (setup_error ([p {0}]), "Block 'bnwnetwork' expects 13 dialog parameters, but 14 were given");

%!test
%! ## publication while the block runs, removal at termination
%! evalc ("blk = sfun_start ('bnwnetwork', wl (2, 3));");
%! global _nwsys_3
%! assert (size (_nwsys_3), [1 1]);
%! assert (wireless_probe ("net", 3).networkNbr, 3);
%! assert (regexp (sfun_userdata (blk), '^0x[0-9a-f]+$'), 1);
%! clear -global _nwsys_3
%! sfun_terminate (blk);
%! assert (evalc ("bnSendMsg2 (3, 1, 2, 1, 1, 0, 1)"), "_nwsys_3 not found!\n");
%! assert_no_live_records ();

%!test
%! ## a first set-up that fails on the ACK time-out, the retry limit or the
%! ## error coding threshold has printed the network data already; the next
%! ## set-up after it prints none
%! for k = [11 12 13]
%!   clear bnwnetwork
%!   [msg, out] = setup_error (wl (k, -1));
%!   assert (strncmp (msg, "The ", 4));
%!   assert (out, ["\nWireless network data:\n", ...
%!                 "Transmit power is:\t20.00 dbm \t<==> 100.00 mW\n", ...
%!                 "Receiver threshold is:\t-80.00 dbm \t<==> 1.00e-08 mW\n", ...
%!                 "Maximum signal reach is calculated to:\t99999.00 m\n\n"]);
%!   [msg, out] = setup_error (wl ());
%!   assert ({msg, out}, {"", "\n"});
%! endfor
%! assert_no_live_records ();
