## User code that unlocks and clears the modules of commands that made
## records: the records keep their code, and the kernel destroys them later.

%!function r = unlock_code (seg, data)
%!  r = -1;
%!endfunction

%!test
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "unlock_code");
%!   bnCreateInterruptHandler ("h", 1, "unlock_code");
%!   bnCreateSemaphore ("s", 1);
%!   bnCreateMailbox ("m", 2);
%!   for m = {"bnCreateTask", "bnCreateInterruptHandler", "bnCreateSemaphore", "bnCreateMailbox"}
%!     munlock (m{1});
%!     clear (m{1});
%!   endfor
%!   clear mex
%!   s = kernel_standin ("state");
%!   assert ({s.tasks.name, s.handlers.name}, {"t", "h"});
%!   ## a command loaded again works on with the same module
%!   bnCreateTask ("t2", 1, 1, "unlock_code");
%!   s = kernel_standin ("state");
%!   assert ({s.tasks.name}, {"t", "t2"});
%!   ## the records run their destructors in the modules that made them
%!   kernel_standin ("destroy");
%! unwind_protect_cleanup
%!   kernel_standin ("destroy", "all");
%! end_unwind_protect
%! assert_no_live_records ();
