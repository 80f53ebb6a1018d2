## got = send_across (kind, receiver, v[, started])
## Starts network 1 of 3 nodes, "wired" (CSMA/CD) or "wireless" (WLAN, path
## loss off), sends v from node 1 to receiver (0: all) with bnSendMsg2, runs
## the block and returns what each receiving node took with bnGetMsg2, then
## terminates the block. started (blk), when given, runs once the block has
## started.
function got = send_across (kind, receiver, v, started)
  if (strcmp (kind, "wired"))
    b = sfun_start ("bnnetwork", {1, 1, 3, 1000, 0, 0, [], 0, [], 0, 0, 0});
    u = {[0 0 0]};
  else
    b = sfun_start ("bnwnetwork", {1, 1, 3, 1000, 0, 20, -80, 2, "off", "", 0.001, 0, 0});
    u = {[0 0 0], [0 1 2], [0 0 0]};
  endif
  if (nargin > 3)
    started (b);
  endif
  u{1}(1) = bnSendMsg2 (1, 1, receiver, v, 10, 0, 1);
  step_block (b, u, 1);
  got = {};
  for node = 2:3
    if (receiver == 0 || receiver == node)
      got{end+1} = bnGetMsg2 (1, node, 1);
    endif
  endfor
  sfun_terminate (b);
endfunction
