## Every receiver of a broadcast gets a copy of its value, made before the
## sender's signal goes on. When one cannot be made (a value the host cannot
## copy), the frame ends unsent: nobody gets it, the sender is idle, its
## signal is off (no transmit power on the third output), and the block goes
## on; its output method raises the host's error once it has done its work.
## The copies of a handle object share it: it lives on until the last copy
## goes, and is deleted once.

%!function b = wireless (protocol)
%!  evalc ("b = sfun_start ('bnwnetwork', {protocol, 1, 3, 1000, 0, 20, -80, 2, 'off', '', 0.001, 3, 0});");
%!endfunction

%!test
%! u = {[0 0 0], [0 1 2], [0 0 0]};
%! assert_broadcasts ({"WLAN",    @() wireless(1), u, {[0 0 0]}
%!                     "CSMA-CA", @() wireless(2), u, {[0 0 0]}});
%! assert_no_live_records ();
