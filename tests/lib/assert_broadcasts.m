## assert_broadcasts (blocks)
## Every receiver of a broadcast gets a copy of its value; when one cannot
## be made, the frame ends unsent and the block goes on; copies of a handle
## object share it. Checked for each row of blocks: a name, a function that
## starts the block (network 1 of 3 nodes), its input ports (send triggers
## first) and what its output ports past the second read after each stretch.
## For every value of the table below, node 1 broadcasts it with a frame for
## node 3 queued behind it, the block is stepped to t = 1; then node 2 sends
## 42 to node 3 and the block is stepped to t = 2 and terminated.
function assert_broadcasts (blocks)
  global tally
  d = value_classes ();
  addpath (d);
  unwind_protect
    refused = host_copy_error ({b4old()});
    ## the value, the errors the output method raises, what nodes 2 and 3
    ## take (a handle object that both copies share comes out as []), the
    ## id read back through the shared object, and tally.deleted as each
    ## copy goes in turn
    values = {
      "old-style object in a cell", @() {b4old()},  {refused}, {{}, {"next"}},        [], {}
      "handle object in a cell",    @() {Tally(7)}, {},        {{[]}, {[], "next"}}, 8,  {[], 8}
      "handle object",              @() Tally(7),   {},        {{[]}, {[], "next"}}, 8,  {[], 8}
    };
    for k = 1:rows (blocks)
      for v = 1:rows (values)
        tally = struct ("deleted", [], "act", []);
        r = outcome (blocks{k, 2}(), blocks{k, 3}, values{v, 2});
        ## the case first, so that a failure names it; the block goes on:
        ## a unicast from node 2 reaches node 3
        assert ({blocks{k, 1}, values{v, 1}, r.errs, r.printed, r.y{2}, r.y(3:end), r.kept, r.got, r.shared, ...
                 r.later, r.z{2}, r.arrived, r.deleted},
                {blocks{k, 1}, values{v, 1}, values{v, 3}, "", [1 2 3], blocks{k, 4}, [], values{v, 4}, ...
                 values{v, 5}, {}, [1 2 3], {42}, values{v, 6}});
        assert_no_live_records ();
      endfor
    endfor
  unwind_protect_cleanup
    clear -global tally
    drop_dirs (d);
  end_unwind_protect
endfunction

## What becomes of a broadcast of make () on block b, made here so that
## only the frames hold it. Fields: errs, later (the errors the output
## method raised in each stretch), printed, y, z (the outputs after each
## stretch), got (what nodes 2 and 3 took after the first; a handle object
## they share is taken out, its id set to 8 through node 2's copy and read
## back through node 3's in shared), kept (tally.deleted while the copies
## lived), arrived (what node 3 took after the second), deleted
## (tally.deleted after each shared copy went in turn).
function r = outcome (b, u, make)
  global tally
  unwind_protect
    u{1}(1) = bnSendMsg2 (1, 1, 0, make (), 10, 0, 1);
    bnSendMsg2 (1, 1, 3, "next", 5, 0, 1);
    r.printed = evalc ("[t, r.errs] = step_errors (b, u, 0, 1); r.y = sfun_outputs (b, t);");
    r.got = {take_all(1, 2), take_all(1, 3)};
    r.kept = tally.deleted;
    objects = {};
    r.shared = [];
    if (! isempty (r.got{1}))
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
  unwind_protect_cleanup
    sfun_terminate (b);
  end_unwind_protect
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
