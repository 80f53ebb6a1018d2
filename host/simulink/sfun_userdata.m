## -*- texinfo -*-
## @deftypefn {} {@var{txt} =} sfun_userdata (@var{blk})
## The text that block @var{blk} set as its @code{UserData} through
## @code{set_param}; [] when it set none.  It stays readable after the block
## is terminated.
## @seealso{set_param, sfun_start}
## @end deftypefn
function txt = sfun_userdata (blk)
  if (! (isstruct (blk) && isscalar (blk) && isfield (blk, "handle") && is_block_handle (blk.handle)))
    error ("sfun_userdata: block handle expected (a finite, integer-valued real scalar)");
  endif
  txt = sfun_host ("get", blk.handle);
endfunction
