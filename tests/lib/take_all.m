## got = take_all (network, node)
## Every value delivered to the node and not yet taken, oldest first, as
## bnGetMsg2 hands them out; it stops at the first call that gives none.
function got = take_all (network, node)
  got = {};
  while (true)
    try
      v = bnGetMsg2 (network, node, 1);
    catch
      break;
    end_try_catch
    got{end+1} = v;
  endwhile
endfunction
