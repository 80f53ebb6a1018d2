## -*- texinfo -*-
## @deftypefn {} {@var{h} =} gcbh ()
## Handle of the block whose method is running; [] outside block methods.
## @end deftypefn
function h = gcbh ()
  h = sfun_registry ("current");
endfunction
