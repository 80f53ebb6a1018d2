## What the block host takes from its callers: method tables only from a
## block module's own image, handles only as finite integer-valued real
## scalars, holds only from their taker; and what is left when a start or a
## run fails: nothing registered, every block given ended.

%!function b = live ()
%!  b = sfun_start ("bnnetwork", wired_params ());
%!endfunction

%!function msg = run_error (varargin)
%!  ## The error of a run that must fail; its output is dropped.
%!  msg = "";
%!  try
%!    evalc ("sim_blocks (varargin{:});");
%!    error ("no error raised");
%!  catch err
%!    msg = err.message;
%!  end_try_catch
%!endfunction

%!function msg = call_error (f, varargin)
%!  msg = "";
%!  try
%!    f (varargin{:});
%!    error ("no error raised");
%!  catch err
%!    msg = err.message;
%!  end_try_catch
%!endfunction

%!test
%! ## whatever is named as a block module, nothing is read through what it
%! ## hands out until the table is found in its own image and checked; the
%! ## error names the block, and the live block after it ends too
%! none = "not a block module";
%! other = "its module was built for another driver";
%! ## name, fake_block mode (number answered, good table on the heap, wrong
%! ## tag, version or SimStruct size, misaligned, one result), problem
%! cases = {"numel", 0, none; "exist", 0, none; "sfun_start", 0, none;
%!          "bnSendMsg2", 0, none; "kernel_standin", 0, none; "no_such_module", 0, none;
%!          "fake_block", 1, none; "fake_block", 2, none; "fake_block", 3, none;
%!          "fake_block", 4, other; "fake_block", 5, other; "fake_block", 6, none;
%!          "fake_block", 7, none};
%! for k = 1:rows (cases)
%!   fake_block ("mode", cases{k, 2});
%!   b = live ();
%!   msg = run_error ({struct("name", cases{k, 1}, "handle", b.handle), b}, 1);
%!   assert (msg, sprintf ("sim_blocks: block 1 of BLOCKS ('%s'): %s", cases{k, 1}, cases{k, 3}));
%!   assert (bnnetwork ("count"), 0);
%!   assert (fake_block ("holds"), 0);
%! endfor
%! assert (mislocked ("bnnetwork"), false);
%! assert_no_live_records ();

%!test
%! ## a handle in the block list that is no finite integer-valued real scalar
%! ## is refused; no other block of the module is touched, the listed ones end
%! other = live ();
%! set_param (other.handle, "UserData", "mine");
%! for h = {NaN, Inf, -Inf, 1.5, "1", 1i, [], [1 2], int32(other.handle), sparse(other.handle), {{other.handle}}}
%!   b = live ();
%!   msg = run_error ({b, struct("name", "bnnetwork", "handle", h{1})}, 0.01);
%!   assert (msg, "sim_blocks: block 2 of BLOCKS ('bnnetwork'): block handle expected (a finite, integer-valued real scalar)");
%!   assert (bnnetwork ("count"), 1);
%! endfor
%! assert (sfun_userdata (other), "mine");
%! sfun_terminate (other);
%! assert_no_live_records ();

%!test
%! ## every host entry point refuses such a handle with its own name, and
%! ## changes nothing
%! b = live ();
%! want = sfun_userdata (b);
%! expected = "block handle expected (a finite, integer-valued real scalar)";
%! for h = {NaN, Inf, 1.5, "1", 1i, [], [b.handle b.handle], int32(b.handle), sparse(b.handle)}
%!   blk = struct ("name", "bnnetwork", "handle", h{1});
%!   calls = {"set_param",      @() set_param (h{1}, "UserData", "x");
%!            "sfun_userdata",  @() sfun_userdata (blk);
%!            "sfun_terminate", @() sfun_terminate (blk);
%!            "sfun_host",      @() sfun_host ("set", h{1}, "x");
%!            "sfun_host",      @() sfun_host ("get", h{1});
%!            "sfun_host",      @() sfun_host ("call", h{1}, "bnnetwork", "terminate")};
%!   for k = 1:rows (calls)
%!     assert (call_error (calls{k, 2}), [calls{k, 1} ": " expected]);
%!   endfor
%! endfor
%! assert (sfun_userdata (b), want);
%! assert (bnnetwork ("count"), 1);
%! sfun_terminate (b);
%! assert_no_live_records ();

%!test
%! ## a hold is given back only by the one who took it
%! assert (call_error (@() bnnetwork ("release")), "bnnetwork: release takes a hold that methods gave");
%! assert (call_error (@() bnnetwork ("release", 1e9)), "bnnetwork: no such hold (never given or already released)");
%! assert (call_error (@() bnnetwork ("methods")), "bnnetwork: methods gives a table and a hold: [p, hold] = module ('methods')");
%! [p, hold] = bnnetwork ("methods");
%! assert (mislocked ("bnnetwork"));
%! bnnetwork ("release", hold);
%! assert (mislocked ("bnnetwork"), false);
%! assert (call_error (@() bnnetwork ("release", hold)), "bnnetwork: no such hold (never given or already released)");
%! ## refused releases leave a live block's module loaded
%! b = live ();
%! try
%!   bnnetwork ("release", hold);
%! end_try_catch
%! clear bnnetwork
%! assert (bnnetwork ("count"), 1);
%! sfun_terminate (b);
%! assert (mislocked ("bnnetwork"), false);
%! assert_no_live_records ();

%!test
%! ## a live block keeps its module's code and state when user code unlocks
%! ## and clears the module; the module goes once the block has ended
%! b = live ();
%! munlock ("bnnetwork");
%! clear bnnetwork
%! assert (bnnetwork ("count"), 1);
%! assert (bnSendMsg2 (1, 1, 2, 42, 1, 0, 1), 1);
%! sfun_terminate (b);
%! assert (bnnetwork ("count"), 0);
%! assert (mislocked ("bnnetwork"), false);
%! assert_no_live_records ();

%!function [u, s, tn] = unlocks (t, y, s)
%!  ## Unlocks and clears the block module and the driver at every pass.
%!  munlock ("bnnetwork");
%!  clear bnnetwork
%!  munlock ("sfun_host");
%!  clear sfun_host
%!  [u, s, tn] = sends (t, y, s);
%!endfunction

%!function [u, s, tn] = sends (t, y, s)
%!  ## One frame from node 1 to node 2 at 0.5; the delivery time into s.
%!  u = s.u;
%!  if (t == 0.5 && s.u(1) == 0)
%!    s.u(1) = bnSendMsg2 (1, 1, 2, 7, 2, 0, 1);
%!    u = s.u;
%!  endif
%!  if (y{1}{1}(2) != 0 && isempty (s.got))
%!    s.got = [t bnGetMsg2(1, 2, 1)];
%!  endif
%!  tn = 0.5;
%!endfunction

%!test
%! ## inside a run, user code that unlocks and clears the modules whose code
%! ## runs changes nothing
%! s0 = struct ("u", [0 0 0], "got", []);
%! [tr1, s1] = sim_blocks (live (), 4, @sends, s0);
%! [tr2, s2] = sim_blocks (live (), 4, @unlocks, s0);
%! assert (s1.got, [2.5 7]);
%! assert (s2.got, s1.got);
%! assert (tr2.t, tr1.t);
%! assert (bnnetwork ("count"), 0);
%! assert (mislocked ("bnnetwork"), false);
%! assert_no_live_records ();

%!test
%! ## a start cut short by a host function that fails leaves nothing: no
%! ## block, no published network, no record
%! d = function_dir ("set_param", {"function set_param (varargin)", "  error ('test:refused', 'set_param refused');", "endfunction"});
%! warning ("off", "Octave:shadowed-function", "local");
%! addpath (d);
%! unwind_protect
%!   for p = {{"bnnetwork", wired_params()}, ...
%!            {"bnwnetwork", {1, 3, 3, 1000, 0, 20, -80, 2, "off", "", 0.001, 3, 0}}}
%!     try
%!       evalc ("sfun_start (p{1}{:});");
%!       error ("no error raised");
%!     catch err
%!       assert ({err.identifier, err.message}, {"test:refused", "set_param refused"});
%!     end_try_catch
%!   endfor
%! unwind_protect_cleanup
%!   rmpath (d);
%!   confirm_recursive_rmdir (false, "local");
%!   rmdir (d, "s");
%! end_unwind_protect
%! assert ([bnnetwork("count") bnwnetwork("count")], [0 0]);
%! assert (isempty (whos ("global", "_nwsys_1")) && isempty (whos ("global", "_nwsys_3")));
%! assert_no_live_records ();

%!function [u, s, tn] = deeper (t, y, s)
%!  ## Starts a fresh block and runs it with this same code, until Octave's
%!  ## recursion limit ends it somewhere on the way.
%!  global depth
%!  depth += 1;
%!  u = [0 0 0];
%!  tn = [];
%!  b = sfun_start ("bnnetwork", wired_params (2, 1 + mod (depth, 40)));
%!  sim_blocks (b, 1, @deeper, []);
%!endfunction

%!test
%! ## wherever the recursion limit strikes (a start, a host function, the
%! ## driver's own calls, a terminate), no block or record is left behind
%! global depth
%! old = max_recursion_depth ();
%! unwind_protect
%!   for limit = 40:61
%!     depth = 0;
%!     max_recursion_depth (limit);
%!     try
%!       sim_blocks (live (), 1, @deeper, []);
%!       error ("no error raised");
%!     catch err
%!       assert (err.message, "max_recursion_depth exceeded");
%!     end_try_catch
%!     max_recursion_depth (old);
%!     assert (bnnetwork ("count"), 0);
%!     assert (isempty (whos ("global", "-regexp", "^_nwsys_")));
%!   endfor
%! unwind_protect_cleanup
%!   max_recursion_depth (old);
%!   clear -global depth
%! end_unwind_protect
%! assert (mislocked ("bnnetwork"), false);
%! assert_no_live_records ();

%!test
%! ## a stop time of any numeric class counts as its double
%! for stop = {2, sparse(2), int8(2), uint16(2), single(2)}
%!   tr = sim_blocks (live (), stop{1});
%!   assert (tr.t(end), 2);
%! endfor
%! assert (bnnetwork ("count"), 0);

%!test
%! ## the run's own refusals read once and end every block it was given;
%! ## the loop's verb called directly checks the same
%! gone = live ();
%! sfun_terminate (gone);
%! stop = "sim_blocks: STOPTIME must be a real scalar >= 0";
%! cases = {@(b) {b, NaN}, stop;
%!          @(b) {b, -1}, stop;
%!          @(b) {b, 1i}, stop;
%!          @(b) {b, [1 2]}, stop;
%!          @(b) {b, "2"}, stop;
%!          @(b) {b, true}, stop;
%!          @(b) {b, 1, 5, []}, "sim_blocks: USERFCN must be a function handle or []";
%!          @(b) {{b, 5}, 1}, "sim_blocks: BLOCKS must be a block from sfun_start or a cell array of them";
%!          @(b) {{struct("name", 5, "handle", b.handle), b}, 1}, "sim_blocks: block 1 of BLOCKS: the name of its module is not a text";
%!          @(b) {{gone, b}, 1}, sprintf("sim_blocks: block 1 of BLOCKS ('bnnetwork', handle %d): no such block (terminated or never started)", gone.handle)};
%! for k = 1:rows (cases)
%!   b = live ();
%!   args = cases{k, 1} (b);
%!   assert (run_error (args{:}), cases{k, 2});
%!   assert (bnnetwork ("count"), 0);
%! endfor
%! b = live ();
%! assert (call_error (@() sfun_host ("run", {b}, NaN, [], [])), stop);
%! assert (bnnetwork ("count"), 0);
%! b = live ();
%! assert (call_error (@() sfun_host ("run", {b}, 1)), "sfun_host: run takes blocks, a stop time, a user function, a state and options");
%! sfun_terminate (b);
%! assert_no_live_records ();
