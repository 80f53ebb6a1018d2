## -*- texinfo -*-
## @deftypefn {} {} sfun_terminate (@var{blk})
## Run the block's terminate method once; a second call does nothing.
## @end deftypefn
function sfun_terminate (blk)
  sfun_registry ("enter", blk.handle);
  unwind_protect
    msg = feval (blk.name, "terminate", blk.handle);
  unwind_protect_cleanup
    sfun_registry ("leave");
  end_unwind_protect
  if (! isempty (msg))
    error ("%s", msg);
  endif
endfunction
