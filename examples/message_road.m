## message_road (protocol)
## Sets up a wired network block of four nodes under the given protocol
## (1 CSMA/CD ... 6 switched), shows what it built and terminates it.
function message_road (protocol)
  if (nargin < 1)
    protocol = 1;
  endif
  params = {protocol, 1, 4, 10000, 64, 0, [0.25 0.25 0.25 0.25], 640, [1 2 3 4], 4096, 1, 1};
  blk = sfun_start ("bnnetwork", params);
  printf ("Wired network 1: protocol %d, 4 nodes, published at %s\n", protocol, sfun_userdata (blk));
  y = sfun_outputs (blk, 0);
  printf ("receive triggers: %s\n", mat2str (y{1}));
  printf ("node status:      %s\n", mat2str (y{2}));
  sfun_terminate (blk);
  printf ("terminated; _nwsys_1 exists afterwards: %d\n", ! isempty (whos ("global", "_nwsys_1")));
endfunction
