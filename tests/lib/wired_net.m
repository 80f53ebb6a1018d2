## blk = wired_net (nodes[, n])
## Starts a CSMA/CD wired block, network n (default 1) of the given size, at
## 1000 units per second.
function blk = wired_net (nodes, n)
  if (nargin < 2)
    n = 1;
  endif
  blk = sfun_start ("bnnetwork", {1, n, nodes, 1000, 0, 0, [], 0, [], 0, 0, 0});
endfunction
