## -*- texinfo -*-
## @deftypefn {} {@var{y} =} sfun_outputs (@var{blk}, @var{t})
## Set the time, run the block's output method and return a cell array with
## one row vector per output port.
## @end deftypefn
function y = sfun_outputs (blk, t)
  [msg, y] = feval (blk.name, "outputs", blk.handle, t);
  if (! isempty (msg))
    error ("%s", msg);
  endif
endfunction
