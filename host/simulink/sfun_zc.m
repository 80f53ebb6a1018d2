## -*- texinfo -*-
## @deftypefn {} {@var{zc} =} sfun_zc (@var{blk}, @var{t}, @var{u1}, @dots{}, @var{uk})
## Set the time and the block's k input port signals, run its zero-crossing
## method and return the zero-crossing vector.
## @end deftypefn
function zc = sfun_zc (blk, t, varargin)
  [msg, zc] = sfun_host ("call", blk.handle, blk.name, "zc", t, varargin{:});
  if (! isempty (msg))
    error ("%s", msg);
  endif
endfunction
