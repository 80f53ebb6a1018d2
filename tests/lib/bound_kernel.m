## bound_kernel (network1, node1, network2, node2, ...)
## Creates a stand-in kernel with one network interface per (network, node)
## pair, served by handlers h1, h2, ..., and binds them to the running networks.
function bound_kernel (varargin)
  kernel_standin ("create");
  for k = 1:2:numel (varargin)
    h = sprintf ("h%d", (k + 1) / 2);
    bnCreateInterruptHandler (h, 1, "sin");
    bnInitNetwork (varargin{k}, varargin{k+1}, h);
  endfor
  kernel_standin ("bind");
endfunction
