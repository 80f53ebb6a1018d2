## -*- texinfo -*-
## @deftypefn {} {@var{y} =} sfun_outputs (@var{blk}, @var{t})
## Set the time, run the block's output method and return a cell array with
## one row vector per output port.
## @end deftypefn
function y = sfun_outputs (blk, t)
  [msg, y] = sfun_host ("call", blk.handle, blk.name, "outputs", t);
  if (! isempty (msg))
    error ("%s", msg);
  endif
endfunction
