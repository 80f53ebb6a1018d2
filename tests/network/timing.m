## Event timing of the wired block, driven method by method. A block with
## an unknown protocol prints a notice at every engine run, which counts
## the runs.

%!function p = wired (varargin)
%!  ## Network 1 of 3 nodes at rate 1 with protocol 7 (no such protocol).
%!  p = {7, 1, 3, 1, 0, 0, [], 0, [], 0, 0, 0};
%!  for k = 1:2:numel (varargin)
%!    p{varargin{k}} = varargin{k+1};
%!  endfor
%!endfunction

%!function t = notices (n)
%!  ## What n engine runs print.
%!  t = "";
%!  for k = 1:n
%!    t = [t "Protocol not implemented!\n"];
%!  endfor
%!endfunction

%!function v = ifelse_ (c, a, b)
%!  if (c) v = a; else v = b; endif
%!endfunction

%!test
%! ## the first output step runs the engine; a trigger change of exactly 0.1
%! ## is no change, anything more is one, in either direction
%! cases = [0.1 0; 0.05 0; 0.1000001 1; -0.1000001 1; 1 1];
%! for k = 1:rows (cases)
%!   blk = sfun_start ("bnnetwork", wired ());
%!   assert (evalc ("sfun_outputs (blk, 0);"), notices (1));
%!   assert (sfun_zc (blk, 0, [0 0 0]), 1e6);
%!   zc = sfun_zc (blk, 1, [cases(k, 1) 0 0]);
%!   assert (zc, ifelse_ (cases(k, 2), 0, 1e6 - 1));
%!   assert (evalc ("sfun_outputs (blk, 1);"), notices (cases(k, 2)));
%!   sfun_terminate (blk);
%! endfor
%! assert_no_live_records ();

%!test
%! ## two triggers changing together run the engine twice at that instant
%! blk = sfun_start ("bnnetwork", wired ());
%! evalc ("sfun_outputs (blk, 0);");
%! assert (sfun_zc (blk, 1, [1 1 0]), 0);
%! assert (evalc ("y = sfun_outputs (blk, 1);"), notices (2));
%! net = wired_probe ("net", 1);
%! assert ([net.inputs; net.oldInputs], [1 1 0; 1 1 0]);
%! assert (evalc ("sfun_outputs (blk, 1);"), notices (0));
%! sfun_terminate (blk);

%!test
%! ## a due event runs the engine at the first output step at or after it,
%! ## and only once when a trigger changes at the same instant; steps before
%! ## it run nothing and still write both outputs
%! for change = [false true]
%!   blk = sfun_start ("bnnetwork", wired ());
%!   evalc ("sfun_outputs (blk, 0);");
%!   wired_probe ("send", 1, 0, 1, 1, 0, 5);
%!   sfun_zc (blk, 1, [1 0 0]);
%!   assert (evalc ("sfun_outputs (blk, 1);"), notices (1));
%!   assert (sfun_zc (blk, 1, [1 0 0]), 4);
%!   assert (evalc ("y = sfun_outputs (blk, 3);"), notices (0));
%!   assert (y, {[0 0 0], [1 2 3]});
%!   sfun_zc (blk, 5, [1 double(change) 0]);
%!   assert (evalc ("y = sfun_outputs (blk, 5);"), notices (1));
%!   assert (y, {[0 0 0], [1.25 2 3]});
%!   assert (sfun_zc (blk, 6, [1 double(change) 0]), 1e6 - 6);
%!   assert (evalc ("y = sfun_outputs (blk, 6);"), notices (0));
%!   assert (y, {[0 0 0], [1.25 2 3]});
%!   sfun_terminate (blk);
%! endfor
%! assert_no_live_records ();

%!test
%! ## the outputs carry the receive triggers and node status at every step:
%! ## CSMA_CD, a frame of 2 from node 0 to node 2 at 1; nothing pending
%! ## after it gives 1e6
%! blk = sfun_start ("bnnetwork", wired (1, 1));
%! sfun_outputs (blk, 0);
%! wired_probe ("send", 1, 0, 2, 2, 0, 1);
%! assert (sfun_zc (blk, 1, [1 0 0]), 0);
%! assert (sfun_outputs (blk, 1), {[0 0 0], [1.5 2 3]});
%! assert (sfun_zc (blk, 1, [1 0 0]), 2);
%! assert (sfun_outputs (blk, 2), {[0 0 0], [1.5 2 3]});
%! assert (sfun_outputs (blk, 3), {[0 0 1], [1 2 3]});
%! assert (sfun_zc (blk, 3, [1 0 0]), 1e6 - 3);
%! assert (sfun_outputs (blk, 4), {[0 0 1], [1 2 3]});
%! assert (wired_probe ("net", 1).nextHit, 1e6);
%! sfun_terminate (blk);
%! assert_no_live_records ();
