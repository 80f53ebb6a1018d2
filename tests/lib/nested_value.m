## v = nested_value (kind, depth, leaf)
## leaf inside `depth` one-element cells (kind "cell") or structs with the
## one field a (kind "struct").
function v = nested_value (kind, depth, leaf)
  v = leaf;
  if (strcmp (kind, "cell"))
    for i = 1:depth
      v = {v};
    endfor
  else
    for i = 1:depth
      ## struct ("a", v) would spread a cell v into a struct array
      w = struct ();
      w.a = v;
      v = w;
    endfor
  endif
endfunction
