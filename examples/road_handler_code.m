## -*- texinfo -*-
## @deftypefn {} {@var{value} =} road_handler_code (@var{segment}, @var{data})
## Code of the example's network handler: takes the oldest message delivered
## to its kernel's node of network @var{data}.
## @end deftypefn
function value = road_handler_code (segment, data)
  value = bnGetMsg (data);
endfunction
