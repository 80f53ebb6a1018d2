## assert_nested (v, kind, depth, leaf)
## v is what nested_value (kind, depth, leaf) made: as deep, with a leaf of
## the same class and size (a sparse one with the same room, nzmax). Octave's
## isequal cannot compare values that deep.
function assert_nested (v, kind, depth, leaf)
  d = 0;
  if (strcmp (kind, "cell"))
    while (iscell (v) && isscalar (v))
      v = v{1};
      d += 1;
    endwhile
  else
    while (isstruct (v) && isscalar (v) && isfield (v, "a"))
      v = v.a;
      d += 1;
    endwhile
  endif
  assert (d, depth);
  assert (class (v), class (leaf));
  assert (size (v), size (leaf));
  assert (issparse (v), issparse (leaf));
  if (issparse (leaf))
    assert (nzmax (v), nzmax (leaf));
    assert (full (v), full (leaf));
  elseif (isstruct (leaf))
    assert (fieldnames (v), fieldnames (leaf));
  endif
endfunction
