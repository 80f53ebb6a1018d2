## -*- texinfo -*-
## @deftypefn {} {@var{h} =} gcbh ()
## Handle of the block whose method is running; [] outside block methods.
## @seealso{sfun_start, set_param}
## @end deftypefn
function h = gcbh ()
  h = sfun_host ("current");
endfunction
