## tear_down (blk1, blk2, ...)
## Destroys every stand-in kernel, then terminates the blocks, and checks
## that every record was freed exactly once.
function tear_down (varargin)
  kernel_standin ("destroy", "all");
  for k = 1:numel (varargin)
    sfun_terminate (varargin{k});
  endfor
  assert_no_live_records ();
endfunction
