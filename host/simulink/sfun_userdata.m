## -*- texinfo -*-
## @deftypefn {} {@var{txt} =} sfun_userdata (@var{blk})
## The text that block @var{blk} set as its @code{UserData} through
## @code{set_param}; [] when it set none.
## @end deftypefn
function txt = sfun_userdata (blk)
  txt = sfun_registry ("get", blk.handle);
endfunction
