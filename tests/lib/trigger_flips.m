## t = trigger_flips (trace, node)
## Times at which the receive trigger of node (from 0) of the first block of
## a sim_blocks trace changed.
function t = trigger_flips (tr, node)
  t = tr.t(find (diff (tr.y{1}{1}(:, node + 1)) != 0) + 1);
endfunction
