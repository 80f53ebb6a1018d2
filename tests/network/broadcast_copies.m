## Every receiver of a broadcast gets a copy of its value. When one cannot
## be made (a value the host cannot copy), the frame ends unsent: nobody
## gets it, the medium, the sender and the switch memory are as after a
## frame that ended, and the block goes on; its output method raises the
## host's error once it has done its work. The copies of a handle object
## share it: it lives on until the last copy goes, and is deleted once.

%!test
%! protocols = {
%!   "CSMA/CD",         {1, 1, 3, 1000, 0, 0, [], 0, [], 0, 0, 0}
%!   "CSMA prio",       {2, 1, 3, 1000, 0, 0, [], 0, [], 0, 0, 0}
%!   ## a minimum frame size keeps the token moving while no node sends
%!   "round robin",     {3, 1, 3, 1000, 10, 0, [], 0, [], 0, 0, 0}
%!   "bandwidth share", {4, 1, 3, 1000, 0, 0, [0.5 0.25 0.25], 0, [], 0, 0, 0}
%!   "slot schedule",   {5, 1, 3, 1000, 0, 0, [], 100, [1 2 3], 0, 0, 0}
%!   ## the broadcast takes memory at ports 2 and 3, or of the pool,
%!   ## that leaves room for the frame behind it but not for the unicast
%!   ## after both, unless it was given back
%!   "switch, ports",   {6, 1, 3, 1000, 0, 0, [], 0, [], 45, 2, 2}
%!   "switch, pool",    {6, 1, 3, 1000, 0, 0, [], 0, [], 25, 1, 2}
%! };
%! blocks = cell (rows (protocols), 4);
%! for p = 1:rows (protocols)
%!   blocks(p, :) = {protocols{p, 1}, @() sfun_start("bnnetwork", protocols{p, 2}), {[0 0 0]}, cell(1, 0)};
%! endfor
%! assert_broadcasts (blocks);
%! assert_no_live_records ();
