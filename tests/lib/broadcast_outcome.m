## r = broadcast_outcome (b, u, make)
## What becomes of a broadcast of make () from node 1 on block b (network 1,
## 3 nodes, input ports u with the send triggers first), with a frame for
## node 3 queued behind it (the value is made here, so that only the
## frames hold it): b is stepped to t = 1, then node 2 sends 42 to
## node 3 and b is stepped to t = 2 and terminated. Fields of r:
##   errs, later: the errors that the output method raised in each stretch
##   printed: what the steps printed
##   y, z: the outputs after each stretch
##   got: what nodes 2 and 3 took after the first stretch; a handle object
##        they share is taken out of it (left []), its id set to 8 through
##        node 2's copy, and read back through node 3's in shared
##   kept: tally.deleted (value_classes) while the copies lived
##   arrived: what node 3 took after the second stretch
##   deleted: tally.deleted after each shared copy went in turn
function r = broadcast_outcome (b, u, make)
  global tally
  u{1}(1) = bnSendMsg2 (1, 1, 0, make (), 10, 0, 1);
  bnSendMsg2 (1, 1, 3, "next", 5, 0, 1);
  r.printed = evalc ("[t, r.errs] = step_errors (b, u, 0, 1); r.y = sfun_outputs (b, t);");
  r.got = {take_all(1, 2), take_all(1, 3)};
  r.kept = tally.deleted;
  objects = {};
  r.shared = [];
  if (! isempty (r.got{1}) && (isobject (r.got{1}{1}) || iscell (r.got{1}{1})))
    objects = {object_of(r.got{1}{1}), object_of(r.got{2}{1})};
    if (isa (objects{1}, "handle"))
      r.got{1}{1} = [];
      r.got{2}{1} = [];
      objects{1}.id = 8;
      r.shared = objects{2}.id;
    else
      objects = {};
    endif
  endif
  u{1}(2) = bnSendMsg2 (1, 2, 3, 42, 10, 0, 1);
  r.printed = [r.printed, evalc("[t, r.later] = step_errors (b, u, t, 2); r.z = sfun_outputs (b, t);")];
  r.arrived = take_all (1, 3);
  sfun_terminate (b);
  r.deleted = {};
  for k = 1:numel (objects)
    objects{k} = [];
    r.deleted{end+1} = tally.deleted;
  endfor
endfunction

function o = object_of (v)
  if (iscell (v))
    o = v{1};
  else
    o = v;
  endif
endfunction
