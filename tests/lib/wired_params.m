## p = wired_params (k1, v1, k2, v2, ...)
## Dialog values of a wired block: CSMA/CD network 1 of 3 nodes at rate 1,
## minimum frame 0, no loss; each pair sets dialog parameter k to v.
function p = wired_params (varargin)
  p = {1, 1, 3, 1, 0, 0, [], 0, [], 0, 0, 0};
  for k = 1:2:numel (varargin)
    p{varargin{k}} = varargin{k+1};
  endfor
endfunction
