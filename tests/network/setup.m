%!test
%! blk = sfun_start ("bnnetwork", {1, 3, 4, 1, 0, 0, [], 0, [], 0, 0, 0});
%! txt = sfun_userdata (blk);
%! global _nwsys_3
%! assert (ischar (txt));
%! sfun_terminate (blk);
%!test
%! assert_no_live_records ();
