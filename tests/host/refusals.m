## What the block host takes from its callers: method tables only from a
## block module's loaded image, read without calling the module, handles
## only as finite integer-valued real scalars; and what is left when a
## start or a run fails: nothing registered, every block given ended.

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

%!function load_fakes ()
%!  ## Loads the modules whose tables must be refused, without calling them.
%!  for f = {"tag", "version", "simstruct", "tablesize", "ports", "big", "small", "function", "misaligned", "outside", ...
%!           "sources", "null", "shift"}
%!    load_image (file_in_loadpath (["fake_" f{1} ".mex"]));
%!  endfor
%!endfunction

%!function tr = run_beside (b)
%!  ## A run called where a variable has the block module's name.
%!  bnnetwork = b;
%!  tr = sfun_host ("run", {b}, 0.01, [], []);
%!endfunction

%!test
%! ## whatever is named as a block module, its table is taken only from a
%! ## loaded image of that name and only once found there and checked; the
%! ## error names the block, and the live block after it ends too. No code
%! ## of the fake modules may run: each of their functions aborts.
%! load_fakes ();
%! heap_bytes ();
%! none = "not a block module";
%! other = "its module was built for another driver";
%! cases = {"numel", none; "exist", none; "sfun_start", none; "heap_bytes", none; "kernel_standin", none;
%!          "no_such_module", none; "fake_tag", none; "fake_small", none; "fake_function", none;
%!          "fake_misaligned", none; "fake_outside", none; "fake_null", none; "fake_shift", none;
%!          "fake_version", other; "fake_simstruct", other; "fake_tablesize", other; "fake_ports", other;
%!          "fake_big", other; "fake_sources", other; repmat("m", 1, 600), none};
%! for k = 1:rows (cases)
%!   b = live ();
%!   msg = run_error ({struct("name", cases{k, 1}, "handle", b.handle), b}, 1);
%!   assert (msg, sprintf ("sim_blocks: block 1 of BLOCKS ('%s'): %s", cases{k, 1}, cases{k, 2}));
%!   assert (bnnetwork ("count"), 0);
%! endfor
%! assert_no_live_records ();

%!test
%! ## no compiled function named in the block list is called: a kernel's
%! ## state stays as it was whichever command is named
%! kernel_standin ("create");
%! unwind_protect
%!   before = kernel_standin ("state");
%!   names = setdiff (regexprep ({dir(fullfile (getenv ("BRANNIC_MEX_DIR"), "*.mex")).name}, '\.mex$', ""),
%!                    {"bnnetwork", "bnwnetwork"});
%!   assert (numel (names) > 60);
%!   for k = 1:numel (names)
%!     assert (run_error (struct ("name", names{k}, "handle", 1), 1),
%!             sprintf ("sim_blocks: block 1 of BLOCKS ('%s'): not a block module", names{k}));
%!   endfor
%!   assert (isequal (kernel_standin ("state"), before));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy", "all");
%! end_unwind_protect

%!test
%! ## the caller's variables play no part: a variable named as the module
%! ## leaves the block a block
%! tr = run_beside (live ());
%! assert (tr.t, [0; 0.01]);
%! assert (bnnetwork ("count"), 0);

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
%!     assert (error_of (calls{k, 2}), [calls{k, 1} ": " expected]);
%!   endfor
%! endfor
%! assert (sfun_userdata (b), want);
%! assert (bnnetwork ("count"), 1);
%! sfun_terminate (b);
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
%! clear bnnetwork
%! assert (image_mapped (file_in_loadpath ("bnnetwork.mex")), false);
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
%! clear bnnetwork
%! assert (image_mapped (file_in_loadpath ("bnnetwork.mex")), false);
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
%! assert (error_of (@() sfun_host ("run", {b}, NaN, [], [])), stop);
%! assert (bnnetwork ("count"), 0);
%! b = live ();
%! assert (error_of (@() sfun_host ("run", {b}, 1)), "sfun_host: run takes blocks, a stop time, a user function, a state and options");
%! sfun_terminate (b);
%! assert_no_live_records ();

%!test
%! ## among several loaded images of a module's name the run takes the one
%! ## whose table knows the handle, loaded before or after it; a handle that
%! ## none knows is no such block
%! sfun_terminate (live ());
%! clear bnnetwork
%! real = file_in_loadpath ("bnnetwork.mex");
%! assert (image_mapped (real), false);
%! d = tempname ();
%! mkdir (d);
%! copyfile (real, d);
%! load_image (fullfile (d, "bnnetwork.mex"));
%! b = live ();
%! copy2 = tempname ();
%! mkdir (copy2);
%! copyfile (real, copy2);
%! load_image (fullfile (copy2, "bnnetwork.mex"));
%! s0 = struct ("u", [0 0 0], "got", []);
%! [~, s] = sim_blocks (b, 4, @sends, s0);
%! assert (s.got, [2.5 7]);
%! assert (run_error (b, 1), sprintf ("sim_blocks: block 1 of BLOCKS ('bnnetwork', handle %d): no such block (terminated or never started)", b.handle));
%! assert_no_live_records ();

%!test
%! ## a user function whose results Octave cannot count is refused by name
%! ## before any block method runs (the counting block's terminate records
%! ## [outputs zero_crossings]), and every block given ends
%! cases = {@sin, "sim_blocks: USERFCN @sin is a built-in function; give a function of your own that calls it";
%!          @numel, "sim_blocks: USERFCN @numel is a built-in function; give a function of your own that calls it";
%!          @no_such_function, "sim_blocks: USERFCN @no_such_function is not a function"};
%! for k = 1:rows (cases)
%!   b = {sfun_start("counting_block", {}), live()};
%!   assert (run_error (b, 1, cases{k, 1}, 0), cases{k, 2});
%!   assert ([counting_block("count") bnnetwork("count")], [0 0]);
%!   assert (sfun_userdata (b{1}), [0 0]);
%! endfor
%! assert_no_live_records ();

%!test
%! ## a compiled user function is asked for all three results; those it
%! ## does not set count as not given
%! b = sfun_start ("counting_block", {});
%! [tr, s] = sim_blocks (b, 1, @compiled_userfcn, []);
%! assert (s, 3);
%! assert (tr.t, [0; 1]);
%! assert (counting_block ("count"), 0);

%!test
%! ## a block listed twice would run as two blocks: the run is refused before
%! ## any method runs, naming both places, and every block given ends once
%! ## (the counting block's terminate records [outputs zero_crossings])
%! cases = {[1 2 1], 1, 3; [2 1 1], 2, 3; [1 1 2 1], 1, 2};
%! for k = 1:rows (cases)
%!   b = {sfun_start("counting_block", {}), live()};
%!   msg = run_error (b(cases{k, 1}), 1);
%!   assert (msg, sprintf ("sim_blocks: blocks %d and %d of BLOCKS are the same block ('counting_block', handle %d)",
%!                         cases{k, 2}, cases{k, 3}, b{1}.handle));
%!   assert ([counting_block("count") bnnetwork("count")], [0 0]);
%!   assert (sfun_userdata (b{1}), [0 0]);
%! endfor
%! assert_no_live_records ();
