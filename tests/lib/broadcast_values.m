## values = broadcast_values ()
## The values whose broadcasts broadcast_outcome follows (the classes of
## value_classes on the path), a row each: the name, a function making the
## value, the errors the output method raises, what nodes 2 and 3 take (a
## handle object that both copies share comes out as []), the id read back
## through the shared object, and tally.deleted as each copy goes in turn.
function values = broadcast_values ()
  refused = host_copy_error ({b4old()});
  values = {
    "old-style object in a cell", @() {b4old()},  {refused}, {{}, {"next"}},        [], {}
    "handle object in a cell",    @() {Tally(7)}, {},        {{[]}, {[], "next"}}, 8,  {[], 8}
    "handle object",              @() Tally(7),   {},        {{[]}, {[], "next"}}, 8,  {[], 8}
  };
endfunction
