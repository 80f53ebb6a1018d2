## assert_no_live_records ()
## In an audit build: every record and persistent MATLAB copy that our
## modules made has been freed exactly once. Does nothing in a normal build.
function assert_no_live_records ()
  c = brannic_audit_counts ();
  if (isempty (c))
    return;
  endif
  names = fieldnames (c);
  for k = 1:numel (names)
    if (c.(names{k}) != 0)
      error ("assert_no_live_records: %s count is %d", names{k}, c.(names{k}));
    endif
  endfor
endfunction
