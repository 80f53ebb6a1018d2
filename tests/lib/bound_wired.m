## b = bound_wired ()
## Starts wired network 1 of 3 nodes and a stand-in kernel whose task "t"
## runs, with handler "h" bound to node 1 of that network.
function b = bound_wired ()
  b = wired_net (3);
  kernel_standin ("create");
  bnCreateTask ("t", 1, 1, "sin");
  kernel_standin ("set", "running", "t");
  bnCreateInterruptHandler ("h", 1, "sin");
  bnInitNetwork (1, 1, "h");
  kernel_standin ("bind");
endfunction
