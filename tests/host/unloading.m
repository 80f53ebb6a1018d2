## What keeps a block module's code, seen from a fresh Octave fed its
## commands on standard input (as a user types them): user code that
## unlocks and clears everything during a start or a run leaves the blocks
## working, an interrupt (Ctrl-C) ends every block of the run, and once no
## block and no run holds a module, clear unloads it.

%!function said = child (lines, audit = true)
%!  ## Runs the lines in an interactive octave-cli (tests/lib/octave_child)
%!  ## beside the user functions below.
%!  files = {"unload_all", {"function unload_all ()", "  munlock ('bnnetwork');", "  munlock ('bnwnetwork');", ...
%!                          "  munlock ('sfun_host');", "  clear all", "  clear mex", "endfunction"};
%!           "clears_run", {"function [u, s, tn] = clears_run (t, y, s)", "  unload_all ();", "  u = [0 0 0];", ...
%!                          "  tn = t + 0.5;", "endfunction"};
%!           "clears_loss", {"function P = clears_loss (P, sender, xs, ys, receiver, xr, yr, t)", ...
%!                           "  unload_all ();", "  if (sender != receiver)", "    P = 1e-6;", "  endif", "endfunction"};
%!           "interrupts", {"function [u, s, tn] = interrupts (t, y, s)", "  s += 1;", "  u = {[0 0 0], [0 0 0]};", ...
%!                          "  tn = t + 0.5;", "  if (s == 3)", "    kill (getpid (), 2);", "    pause (5);", "  endif", "endfunction"};
%!           "kills/clear", {"function clear (varargin)", "  global kills", "  if (kills)", "    kills = false;", ...
%!                           "    kill (getpid (), 2);", "    pause (5);", "  endif", "  builtin ('clear', varargin{:});", ...
%!                           "endfunction"};
%!           "sp/set_param", {"function set_param (h, p, v)", "  unload_all ();", "  sfun_host ('set', h, v);", ...
%!                            "endfunction"}};
%!  said = octave_child (files, lines, {}, audit);
%!endfunction

%!test
%! ## an interrupt from the user's function ends the run (no try catches
%! ## it) and every block of it, removes their networks, and leaves the
%! ## module free to unload; a fresh block runs as before
%! said = child ({
%!   "f = canonicalize_file_name (file_in_loadpath ('bnnetwork.mex'));"
%!   "a = sfun_start ('bnnetwork', wired_params ()); b = sfun_start ('bnnetwork', wired_params (2, 2));"
%!   "sim_blocks ({a, b}, 10, @(t, y, s) deal ({[0 0 0], [0 0 0]}, s, []), []); printf ('@@ ran\\n');"
%!   "a = sfun_start ('bnnetwork', wired_params ()); b = sfun_start ('bnnetwork', wired_params (2, 2));"
%!   "try, sim_blocks ({a, b}, 10, @interrupts, 0); printf ('@@ not interrupted\\n'); catch e, printf ('@@ %s\\n', e.message); end_try_catch"
%!   "printf ('@@ count %d\\n', bnnetwork ('count'));"
%!   "printf ('@@ published %d\\n', numel (whos ('global', '-regexp', '^_nwsys_')));"
%!   "clear bnnetwork"
%!   "printf ('@@ mapped %d\\n', image_mapped (f));"
%!   "tr = sim_blocks (sfun_start ('bnnetwork', wired_params ()), 1); printf ('@@ again %d\\n', rows (tr.t));"});
%! assert (said, {"ran", "count 0", "published 0", "mapped 0", "again 2", "no records"});

%!test
%! ## a start whose set_param unlocks and clears everything: the block
%! ## delivers, and unloads once terminated
%! said = child ({
%!   "f = canonicalize_file_name (file_in_loadpath ('bnnetwork.mex'));"
%!   "d = fullfile (fileparts (which ('unload_all')), 'sp');"
%!   "addpath (d); b = sfun_start ('bnnetwork', wired_params ()); rmpath (d);"
%!   "r = bnSendMsg2 (1, 1, 2, 42, 3, 0, 1);"
%!   "tr = sim_blocks (b, 5, @(t, y, s) deal ([r 0 0], s, []), []);"
%!   "printf ('@@ received %d %d %d\\n', tr.y{1}{1}(end, :));"
%!   "clear bnnetwork"
%!   "printf ('@@ mapped %d\\n', image_mapped (f));"});
%! assert (said, {"received 0 1 0", "mapped 0", "no records"});

%!test
%! ## a run whose user function unlocks and clears everything at every
%! ## pass runs as without it, and the modules unload afterwards
%! said = child ({
%!   "f = canonicalize_file_name (file_in_loadpath ('bnnetwork.mex'));"
%!   "tr1 = sim_blocks (sfun_start ('bnnetwork', wired_params ()), 3, @(t, y, s) deal ([0 0 0], s, t + 0.5), []);"
%!   "tr2 = sim_blocks (sfun_start ('bnnetwork', wired_params ()), 3, @clears_run, []);"
%!   "t1 = tr1.t; y1 = tr1.y;"
%!   "printf ('@@ same %d\\n', isequal (tr2.t, t1) && isequal (tr2.y, y1));"
%!   "printf ('@@ count %d\\n', bnnetwork ('count'));"
%!   "clear bnnetwork"
%!   "printf ('@@ mapped %d\\n', image_mapped (f));"});
%! assert (said, {"same 1", "count 0", "mapped 0", "no records"});

%!test
%! ## a wireless path-loss function that unlocks and clears everything: the
%! ## frame is delivered; once the block has ended, clear unloads the
%! ## module, whose next first set-up prints its network data again
%! said = child ({
%!   "f = canonicalize_file_name (file_in_loadpath ('bnwnetwork.mex'));"
%!   "p = {1, 1, 2, 1000, 0, 20, -80, 2, 'on', 'clears_loss', 0.001, 0, 0};"
%!   "evalc ('b = sfun_start (''bnwnetwork'', p);'); r = bnSendMsg2 (1, 1, 2, 42, 100, 0, 1);"
%!   "tr = sim_blocks (b, 0.3, @(t, y, s) deal ({{[r 0], [0 3], [0 4]}}, s, []), []);"
%!   "printf ('@@ received %d %d\\n', tr.y{1}{1}(end, :));"
%!   "printf ('@@ count %d\\n', bnwnetwork ('count'));"
%!   "clear bnwnetwork"
%!   "printf ('@@ mapped %d\\n', image_mapped (f));"
%!   "p{9} = 'off';"
%!   "txt = evalc ('b = sfun_start (''bnwnetwork'', p);'); sfun_terminate (b);"
%!   "printf ('@@ printed %d\\n', ! isempty (strfind (txt, 'Wireless network data')));"
%!   "txt = evalc ('b = sfun_start (''bnwnetwork'', p);'); sfun_terminate (b);"
%!   "printf ('@@ printed %d\\n', ! isempty (strfind (txt, 'Wireless network data')));"});
%! assert (said, {"received 0 1", "count 0", "mapped 0", "printed 1", "printed 0", "no records"});

%!test
%! ## an interrupt that comes while a block is terminated (from user code
%! ## its terminate calls: a clear of the user's) goes on once every block
%! ## of the run has ended; the interrupted clear comes last, so the
%! ## block's network is freed all the same and its global names nothing
%! said = child ({
%!   "a = sfun_start ('bnnetwork', wired_params ()); b = sfun_start ('bnnetwork', wired_params (2, 2));"
%!   "global kills; kills = true; addpath (fullfile (fileparts (which ('unload_all')), 'kills'));"
%!   "try, sim_blocks ({a, b}, 1); printf ('@@ not interrupted\\n'); catch e, printf ('@@ %s\\n', e.message); end_try_catch"
%!   "rmpath (fullfile (fileparts (which ('unload_all')), 'kills'));"
%!   "printf ('@@ count %d kills %d\\n', bnnetwork ('count'), kills);"
%!   "global _nwsys_1; printf ('@@ global %g\\n', _nwsys_1);"
%!   "printf ('@@ %s\\n', strtrim (evalc ('bnSendMsg2 (1, 1, 2, 5, 10, 0, 1);')));"});
%! assert (said, {"count 0 kills 0", "global 0", "_nwsys_1 not found!", "no records"});
