## Two copies of the modules' folder in one session (two builds of the same
## sources, or a copy of the folder): one process library serves both, so
## block handles and UserData are the process's, and every block is reached
## through the copy that started it, whichever copy is ahead on the path. A
## module built from other sources refuses to share that library.

%!function [a, b] = two_copies ()
%!  ## Two copies of the modules' folder; the build's own folder leaves the
%!  ## path, so that every module below is loaded from a copy.
%!  a = tempname ();
%!  b = tempname ();
%!  copyfile (getenv ("BRANNIC_MEX_DIR"), a);
%!  copyfile (getenv ("BRANNIC_MEX_DIR"), b);
%!  rmpath (getenv ("BRANNIC_MEX_DIR"));
%!endfunction

%!function ahead (d, other)
%!  ## Folder d of the two is the one on the path.
%!  if (any (strcmp (other, strsplit (path (), pathsep ()))))
%!    rmpath (other);
%!  endif
%!  addpath (d);
%!endfunction

%!function p = published (n)
%!  ## The "%p" text of the address in _nwsys_<n>; "" when there is none.
%!  name = sprintf ("_nwsys_%d", n);
%!  p = "";
%!  if (any (strcmp (who ("global"), name)))
%!    eval (sprintf ("global %s; v = %s;", name, name));
%!    if (isa (v, "double") && isscalar (v))
%!      p = sprintf ("0x%x", typecast (v, "uint64"));
%!    endif
%!  endif
%!endfunction

%!function [u, s, tn] = sends (t, y, s)
%!  ## One frame from node 1 to node 2 at t = 0.1; s counts what node 2 took.
%!  u = {[0 0 0]};
%!  tn = 0.1;
%!  if (t == 0.1 && ! s.sent)
%!    u{1}(1) = bnSendMsg2 (s.net, 1, 2, 42, 10, 0, 1);
%!    s.sent = true;
%!  endif
%!  if (s.sent)
%!    u{1}(1) = 1;
%!    if (y{1}{1}(2) != s.seen)
%!      s.seen = y{1}{1}(2);
%!      s.got(end+1) = bnGetMsg2 (s.net, 2, 1);
%!    endif
%!  endif
%!endfunction

%!test
%! ## a module built from other sources refuses at every call, before any of
%! ## its code runs (its own entry would abort); first of this file, so that
%! ## the library comes from the build's folder
%! lib = canonicalize_file_name (fullfile (getenv ("BRANNIC_MEX_DIR"), "libbrannic_process.so"));
%! sfun_host ("current");
%! for k = 1:2
%!   assert (error_of (@other_sources), ["other_sources: this module was built from other sources than the " ...
%!                                       "process library loaded from " lib "; start a new Octave to use it"]);
%! endfor

%!test
%! ## blocks of each copy, started in turns: distinct handles, each block's
%! ## own UserData, runs and terminations that reach the block the handle
%! ## names with the other copy ahead on the path
%! [a, b] = two_copies ();
%! unwind_protect
%!   ahead (a, b);
%!   bA = sfun_start ("bnnetwork", wired_params (2, 1, 4, 1000));
%!   ahead (b, a);
%!   bB = sfun_start ("bnnetwork", wired_params (2, 2, 4, 1000));
%!   ahead (a, b);
%!   bA2 = sfun_start ("bnnetwork", wired_params (2, 3, 4, 1000));
%!   assert (numel (unique ([bA.handle bB.handle bA2.handle])), 3);
%!   assert ({sfun_userdata(bA), sfun_userdata(bB), sfun_userdata(bA2)}, {published(1), published(2), published(3)});
%!   ## by name, each copy's module knows its own blocks only
%!   assert (bnnetwork ("count"), 2);
%!   ahead (b, a);
%!   assert (bnnetwork ("count"), 1);
%!   ## a run of B's block ends it and its network alone
%!   s0 = struct ("net", 2, "sent", false, "seen", 0, "got", []);
%!   [~, s] = sim_blocks (bB, 1, @sends, s0);
%!   assert (s.got, 42);
%!   assert ({published(1), published(2), published(3)}, {sfun_userdata(bA), "", sfun_userdata(bA2)});
%!   textB = sfun_userdata (bB);
%!   assert (bnnetwork ("count"), 0);
%!   ## A's blocks, stepped and run with B's module ahead on the path
%!   y = sfun_outputs (bA, 0);
%!   assert (y, {[0 0 0], [1 2 3]});
%!   assert (sfun_zc (bA, 0, [0 0 0]), 1e6);
%!   s0.net = 3;
%!   [~, s] = sim_blocks (bA2, 1, @sends, s0);
%!   assert (s.got, 42);
%!   assert (published (3), "");
%!   sfun_terminate (bA);
%!   assert (published (1), "");
%!   ahead (a, b);
%!   assert (bnnetwork ("count"), 0);
%!   ## a terminated block is gone for every copy; its UserData stays
%!   assert (sfun_userdata (bB), textB);
%!   assert (error_of (@sfun_zc, bA, 0, [0 0 0]), "bnnetwork: no such block (terminated or never started)");
%!   ahead (b, a);
%!   assert (error_of (@sfun_zc, bA, 0, [0 0 0]), "bnnetwork: no such block (terminated or never started)");
%! unwind_protect_cleanup
%!   drop_dirs (a, b);
%!   addpath (getenv ("BRANNIC_MEX_DIR"));
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## one run of blocks of both copies: each runs in its own copy
%! [a, b] = two_copies ();
%! unwind_protect
%!   ahead (a, b);
%!   bA = sfun_start ("bnnetwork", wired_params (2, 1, 4, 1000));
%!   ahead (b, a);
%!   bB = sfun_start ("bnnetwork", wired_params (2, 2, 4, 1000));
%!   tr = sim_blocks ({bA, bB}, 0.5);
%!   assert (tr.y{1}{2}(end, :), [1 2 3]);
%!   assert (tr.y{2}{2}(end, :), [1 2 3]);
%!   assert ({published(1), published(2)}, {"", ""});
%!   assert (bnnetwork ("count"), 0);
%!   ahead (a, b);
%!   assert (bnnetwork ("count"), 0);
%! unwind_protect_cleanup
%!   drop_dirs (a, b);
%!   addpath (getenv ("BRANNIC_MEX_DIR"));
%! end_unwind_protect
%! assert_no_live_records ();
