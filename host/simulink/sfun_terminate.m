## -*- texinfo -*-
## @deftypefn {} {} sfun_terminate (@var{blk})
## Run the block's terminate method once; a second call does nothing.  A
## block cannot be terminated while one of its own methods runs (from user
## code that the method calls): that is an error, and the block goes on.
## @seealso{sfun_start, sim_blocks}
## @end deftypefn
function sfun_terminate (blk)
  if (! (isstruct (blk) && isscalar (blk) && isfield (blk, "handle") && is_block_handle (blk.handle)))
    error ("sfun_terminate: block handle expected (a finite, integer-valued real scalar)");
  endif
  msg = sfun_host ("call", blk.handle, blk.name, "terminate");
  if (! isempty (msg))
    error ("%s", msg);
  endif
endfunction
