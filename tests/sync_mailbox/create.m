## bnCreateMailbox: the mailbox it builds, its argument checks and the
## worker's checks in their order; every mailbox command without a kernel.

%!function mb = boxes ()
%!  mb = kernel_standin ("state").mailboxes;
%!endfunction

%!test
%! ## capacity: the largest int by default, otherwise truncated; beyond the
%! ## int range it saturates (a capacity takes no room of its own)
%! kernel_standin ("create");
%! unwind_protect
%!   long = repmat ("m", 1, 120);
%!   assert (evalc ("bnCreateMailbox ('a')"), "");
%!   assert (evalc ("bnCreateMailbox ('b', 2.9)"), "");
%!   assert (evalc ("bnCreateMailbox ('c', 1)"), "");
%!   assert (evalc ("bnCreateMailbox ('d', 1e10)"), "");
%!   assert (evalc ("bnCreateMailbox (long, 3)"), "");
%!   mb = boxes ();
%!   assert ({mb.name}, {"a", "b", "c", "d", long(1:99)});
%!   assert ([mb.maxSize], [2147483647 2 1 2147483647 3]);
%!   assert ([mb.count], zeros (1, 5));
%!   assert ([mb.buffer mb.readerQ mb.writerQ], cell (1, 0));
%!   assert (kernel_standin ("state").error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## each refusal is one error report and creates nothing
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateMailbox ("taken", 4);
%!   usage = ["bnCreateMailbox: Wrong number of input arguments!\n" ...
%!            "Usage: bnCreateMailbox(mailboxname [, maxSize])"];
%!   size0 = "bnCreateMailbox: Size of mailbox must be greater than zero!";
%!   cases = {
%!     {},                        usage
%!     {"m", 1, 2},               usage
%!     {1},                       "bnCreateMailbox: mailboxname must be a string"
%!     {{"m"}, 2},                "bnCreateMailbox: mailboxname must be a string"
%!     {"m", "2"},                "bnCreateMailbox: maxSize must be an integer scalar"
%!     {"m", [1 2]},              "bnCreateMailbox: maxSize must be an integer scalar"
%!     {"m", 1i},                 "bnCreateMailbox: maxSize must be an integer scalar"
%!     {"m", int32(2)},           "bnCreateMailbox: maxSize must be an integer scalar"
%!     {"", 0},                   "bnCreateMailbox: Name should be a non-empty string!"
%!     {"", 1},                   "bnCreateMailbox: Name should be a non-empty string!"
%!     {"m", 0.9},                size0
%!     {"m", 0},                  size0
%!     {"m", -3},                 size0
%!     {"m", NaN},                size0
%!     {"m", -1e10},              size0
%!     {"m", -Inf},               size0
%!     {"taken", 0},              size0
%!     {"taken"},                 "bnCreateMailbox: Name of mailbox not unique!"
%!     {"taken", 9},              "bnCreateMailbox: Name of mailbox not unique!"
%!   };
%!   for k = 1:rows (cases)
%!     kernel_standin ("set", "error", 0);
%!     args = cases{k, 1};
%!     assert (evalc ("bnCreateMailbox (args{:})"), ["??? " cases{k, 2} "\n\n"]);
%!     assert (kernel_standin ("state").error, true);
%!   endfor
%!   mb = boxes ();
%!   assert ({mb.name}, {"taken"});
%!   assert (mb.maxSize, 4);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## an uninitialised kernel refuses after the name test, before the size test
%! kernel_standin ("create", "uninitialised");
%! unwind_protect
%!   kernel = "??? bnCreateMailbox: Kernel must be initialized before creation of mailboxes!\n\n";
%!   assert (evalc ("bnCreateMailbox ('m', 0)"), kernel);
%!   assert (evalc ("bnCreateMailbox ('m')"), kernel);
%!   assert (evalc ("bnCreateMailbox ('', 0)"), ...
%!           "??? bnCreateMailbox: Name should be a non-empty string!\n\n");
%!   assert (numel (boxes ()), 0);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## without a kernel: the notice only, whatever the arguments, and no output
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! calls = {"bnCreateMailbox ('m')", "bnCreateMailbox ()", "bnPost ('m', 1)", "bnPost ()", ...
%!          "bnFetch ('m')", "bnFetch (1, 2)", "bnRetrieve ('m')", "bnTryFetch ('m')", ...
%!          "bnTryPost ('m', 1)", "bnTryPost ()"};
%! for c = calls
%!   assert (evalc (c{1}), notice);
%! endfor
%! for c = {"bnTryPost ('m', 1)", "bnTryFetch ('m')", "bnRetrieve ('m')"}
%!   evalc (["clear v; v = " c{1} ";"], "v = 'none';");
%!   assert (v, "none");
%! endfor
%! assert_no_live_records ();
