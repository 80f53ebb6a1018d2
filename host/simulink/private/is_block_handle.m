## -*- texinfo -*-
## @deftypefn {} {@var{ok} =} is_block_handle (@var{h})
## Whether @var{h} is a block handle: a finite, integer-valued real scalar
## (a double, as @code{sfun_start} gives them).
## @end deftypefn
function ok = is_block_handle (h)
  ok = isa (h, "double") && isreal (h) && ! issparse (h) && isscalar (h) && isfinite (h) && h == fix (h);
endfunction
