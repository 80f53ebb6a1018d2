## User code that clears a command's module from inside the command's first
## call (the "exist" asked about a code function or a block system): the
## module stays loaded, so the records it makes keep their code. Alone in its
## file, so that each command's first call in the session is the one tested.

%!function [y, xn] = bs_unload (t, x, u)
%!  if (nargin == 0)
%!    y = 0;
%!    return;
%!  endif
%!  y = x + 1;
%!  xn = x + 1;
%!endfunction

%!function r = unload_code (seg, data)
%!  r = -1;
%!endfunction

%!test
%! global unload_what
%! d = tempname ();
%! mkdir (d);
%! fid = fopen (fullfile (d, "exist.m"), "w");
%! fprintf (fid, "%s\n", "function r = exist (varargin)", "  global unload_what", ...
%!          "  if (nargin == 1 && any (strcmp (varargin{1}, {'bs_unload', 'unload_code'})) && ! isempty (unload_what))", ...
%!          "    clear (unload_what);", "    unload_what = '';", "  endif", ...
%!          "  r = builtin ('exist', varargin{:});", "endfunction");
%! fclose (fid);
%! warning ("off", "Octave:shadowed-function", "local");
%! addpath (d);
%! unwind_protect
%!   kernel_standin ("create");
%!   ## each command's first call, and no later one that would load it again
%!   calls = {
%!     "bnCreateTask",             "bnCreateTask ('t', 1, 1, 'unload_code')"
%!     "bnCreateInterruptHandler", "bnCreateInterruptHandler ('h', 1, 'unload_code')"
%!     "bnCallBlockSystem",        "r = bnCallBlockSystem (1, 0, 'bs_unload');"
%!   };
%!   for k = 1:rows (calls)
%!     if (k > 1)
%!       kernel_standin ("set", "running", "t");
%!     endif
%!     unload_what = calls{k, 1};
%!     assert (evalc (calls{k, 2}), "");
%!     assert (unload_what, "");
%!   endfor
%!   assert (r, 1);
%!   s = kernel_standin ("state");
%!   assert ({s.tasks.name, s.handlers.name, s.tasks(1).blockList{:}}, {"t", "h", "bs_unload"});
%!   assert (s.error, false);
%!   ## the records run their destructors in the modules that made them
%!   kernel_standin ("destroy");
%! unwind_protect_cleanup
%!   rmpath (d);
%!   confirm_recursive_rmdir (false, "local");
%!   rmdir (d, "s");
%!   kernel_standin ("destroy", "all");
%!   clear -global unload_what
%! end_unwind_protect
%! assert_no_live_records ();
