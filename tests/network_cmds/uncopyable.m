## Values that the host's MEX interface cannot copy (an old-style class
## object inside a cell): where such a value is taken out of the system, the
## error is Octave's own, the frame or mailbox message goes with it, and the
## next one comes through.

%!function d = old_class ()
%!  ## A folder with the old-style class "oldobj" (a struct in a class).
%!  d = tempname ();
%!  mkdir (fullfile (d, "@oldobj"));
%!  fid = fopen (fullfile (d, "@oldobj", "oldobj.m"), "w");
%!  fprintf (fid, "%s\n", "function o = oldobj (x)", "  o = class (struct ('x', x), 'oldobj');", "endfunction");
%!  fclose (fid);
%!endfunction

%!function [u, s, tn] = take (t, y, s)
%!  ## Sends both values from node 1 at once, takes at node 2 on each flip.
%!  tn = [];
%!  if (! s.sent)
%!    s.sent = true;
%!    for k = 1:numel (s.values)
%!      s.u(1) = bnSendMsg2 (1, 1, 2, s.values{k}, 10, 0, 1);
%!    endfor
%!  endif
%!  u = s.u;
%!  if (y{1}{1}(2) != s.seen)
%!    s.seen = y{1}{1}(2);
%!    try
%!      s.got{end+1} = bnGetMsg2 (1, 2, 1);
%!    catch err
%!      s.got{end+1} = err.message;
%!    end_try_catch
%!  endif
%!endfunction

%!test
%! d = old_class ();
%! addpath (d);
%! unwind_protect
%!   blk = wired_net (3);
%!   s = struct ("u", [0 0 0], "sent", false, "seen", 0, "values", {{{oldobj(3)}, 7}}, "got", {{}});
%!   [~, s] = sim_blocks (blk, 1, @take, s);
%!   assert (numel (s.got), 2);
%!   assert (ischar (s.got{1}) && ! isempty (strfind (s.got{1}, "as_mxArray")));
%!   assert (s.got{2}, 7);
%!   ## the mailbox road: the message is taken, the next one comes through
%!   kernel_standin ("create");
%!   bnCreateMailbox ("mb", 2);
%!   bnTryPost ("mb", {oldobj(1)});
%!   bnTryPost ("mb", 5);
%!   try
%!     bnTryFetch ("mb");
%!     error ("no error raised");
%!   catch err
%!     assert (! isempty (strfind (err.message, "as_mxArray")));
%!   end_try_catch
%!   assert (bnTryFetch ("mb"), 5);
%!   kernel_standin ("destroy");
%! unwind_protect_cleanup
%!   drop_dirs (d);
%!   kernel_standin ("destroy", "all");
%! end_unwind_protect
%! assert_no_live_records ();
