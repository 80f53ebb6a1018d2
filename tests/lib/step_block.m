## step_block (blk, u, T)
## Runs the block's output and zero-crossing methods from time 0 to T (or
## until nothing is pending), each time stepping to its next event, on the
## input ports of cell u.
function step_block (blk, u, T)
  t = 0;
  while (t < T)
    sfun_outputs (blk, t);
    t += sfun_zc (blk, t, u{:});
  endwhile
endfunction
