## A network block started anew once its predecessor has terminated often
## takes the old record's very address. A kernel interface bound to the old
## block stays unbound: the commands find no network and queue nothing
## until the kernel binds the interface to the new block.

%!test
%! P = {1, 1, 3, 1, 0, 0, [], 0, [], 0, 0, 0};
%! gone = "??? bnSendMsg: Network #1 not present!\n\n";
%! kernel_standin ("create");
%! bnCreateTask ("t", 1, 1, "sin");
%! kernel_standin ("set", "running", "t");
%! bnCreateInterruptHandler ("h", 1, "sin");
%! bnInitNetwork (1, 3, "h");
%! b = sfun_start ("bnnetwork", P);
%! kernel_standin ("bind");
%! unwind_protect
%!   for i = 1:50
%!     sfun_terminate (b);
%!     b = sfun_start ("bnnetwork", P);
%!     before = {kernel_standin("state").handlers(1).network.bound, evalc("bnSendMsg ([1 2], 42, 10)")};
%!     kernel_standin ("bind");
%!     after = {kernel_standin("state").handlers(1).network.bound, evalc("bnSendMsg ([1 2], i, 10)")};
%!     ## node 3's send trigger changes once for the fresh block: what was
%!     ## queued goes to node 2, which takes one value and then none
%!     step_block (b, {[0 0 1]}, 100);
%!     first = bnGetMsg2 (1, 2, 1);
%!     more = numel ({bnGetMsg2(1, 2, 1)});
%!     assert ({i, before, after, first, more}, {i, {false, gone}, {true, ""}, i, 0});
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%!   sfun_terminate (b);
%! end_unwind_protect
%! assert_no_live_records ();
