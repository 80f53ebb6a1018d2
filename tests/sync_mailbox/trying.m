## bnTryPost and bnTryFetch, the argument checks of the mailbox commands,
## the values carried and who frees them.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function t = task (name)
%!  t = st ().tasks;
%!  t = t(strcmp ({t.name}, name));
%!endfunction

%!test
%! ## bnTryPost: 1 while there is room; on a full mailbox 0, silently and
%! ## with nothing changed; on a missing one 0 after the report
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateMailbox ("mb", 2);
%!   out = evalc ("a = bnTryPost ('mb', 'a'); b = bnTryPost ('mb', 'b'); c = bnTryPost ('mb', 'c');");
%!   assert ({out, a, b, c}, {"", 1, 1, 0});
%!   assert (class (c), "double");
%!   s = st ();
%!   assert ({s.error, s.mailboxes.count, s.mailboxes.buffer, s.mailboxes.writerQ, s.hookCalls}, ...
%!           {false, 2, {"a", "b"}, cell(1, 0), cell(0, 2)});
%!   out = evalc ("v = bnTryPost ('nosuch', 1);");
%!   assert ({out, v, st().error}, {"??? bnTryPost: Non-existent mailbox 'nosuch'!\n\n", 0, true});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## bnTryFetch: the oldest message, or an empty matrix without a report;
%! ## the caller's slot and the running task play no part
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   bnCreateMailbox ("mb", 3);
%!   out = evalc ("v = bnTryFetch ('mb');");
%!   assert ({out, v, st().error}, {"", zeros(0, 0), false});
%!   bnTryPost ("mb", 1);
%!   bnTryPost ("mb", 2);
%!   assert (bnTryFetch ("mb"), 1);
%!   kernel_standin ("set", "running", "t");
%!   bnFetch ("mb");
%!   bnTryPost ("mb", 3);
%!   assert (bnTryFetch ("mb"), 3);
%!   assert ({task("t").mailboxMsg, st().mailboxes.count}, {2, 0});
%!   out = evalc ("v = bnTryFetch ('nosuch');");
%!   assert ({out, v}, {"??? bnTryFetch: Non-existent mailbox 'nosuch'\n\n\n", zeros(0, 0)});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## argument checks: one report each, no output and nothing changed
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   kernel_standin ("set", "running", "t");
%!   bnCreateMailbox ("mb", 1);
%!   cases = {
%!     "bnPost",     {"mb"},          "Wrong number of input arguments!\nUsage: bnPost(mailboxname, msg)"
%!     "bnPost",     {"mb", 1, 2},    "Wrong number of input arguments!\nUsage: bnPost(mailboxname, msg)"
%!     "bnPost",     {1, 1},          "mailboxname must be a string"
%!     "bnTryPost",  {},              "Wrong number of input arguments!\nUsage: bnTryPost(mailboxname, msg)"
%!     "bnTryPost",  {{"mb"}, 1},     "mailboxname must be a string"
%!     "bnFetch",    {},              "Wrong number of input arguments!\nUsage: bnFetch(mailboxname)"
%!     "bnFetch",    {"mb", 1},       "Wrong number of input arguments!\nUsage: bnFetch(mailboxname)"
%!     "bnFetch",    {3},             "mailboxname must be a string"
%!     "bnTryFetch", {"mb", "mb"},    "Wrong number of input arguments!\nUsage: bnTryFetch(mailboxname)"
%!     "bnTryFetch", {int8(1)},       "mailboxname must be a string"
%!     "bnRetrieve", {},              "Wrong number of input arguments!\nUsage: bnRetrieve(mailboxname)"
%!     "bnRetrieve", {true},          "mailboxname must be a string"
%!   };
%!   for k = 1:rows (cases)
%!     [cmd, args, msg] = cases{k, :};
%!     kernel_standin ("set", "error", 0);
%!     v = "none";
%!     out = evalc ("v = feval (cmd, args{:});", "");
%!     assert (out, ["??? " cmd ": " msg "\n\n"]);
%!     assert ({v, st().error}, {"none", true});
%!   endfor
%!   s = st ();
%!   assert ({s.mailboxes.count, s.tasks.mailboxMsgSet}, {0, false});
%!   ## the missing mailbox of the blocking commands
%!   kernel_standin ("set", "error", 0);
%!   assert (evalc ("bnPost ('nosuch', 1)"), "??? bnPost: Non-existent mailbox 'nosuch'!\n\n");
%!   assert (st ().error, true);
%!   kernel_standin ("set", "error", 0);
%!   assert (evalc ("bnFetch ('nosuch')"), "??? bnFetch: Non-existent mailbox 'nosuch'\n\n\n");
%!   assert (st ().error, true);
%!   ## names are read as their first 99 characters; '' names no mailbox
%!   long = repmat ("q", 1, 99);
%!   bnCreateMailbox ([long "tail"], 1);
%!   assert (bnTryPost ([long "other"], 7), 1);
%!   assert (bnTryFetch (long), 7);
%!   assert (evalc ("bnTryPost ('', 1);"), "??? bnTryPost: Non-existent mailbox ''!\n\n");
%!   assert (task ("t").mailboxMsgSet, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## any value goes through buffer and slot as a copy taken at post time,
%! ## sparse ones too; what comes out is the caller's to change
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("w", 1, 1, "sin");
%!   bnCreateTask ("r", 1, 1, "sin");
%!   bnCreateMailbox ("mb", 2);
%!   vals = {sparse([0 2; 3 0]), struct("a", {1, "x"}), {int16(4), {sparse(1)}}, "", zeros(0, 3), true};
%!   kernel_standin ("set", "running", "w");
%!   got = {};
%!   for k = 1:numel (vals)
%!     v = vals{k};
%!     bnPost ("mb", v);
%!     v = 0;
%!     if (mod (k, 2))
%!       got{end+1} = bnTryFetch ("mb");
%!     else
%!       kernel_standin ("set", "running", "r");
%!       bnFetch ("mb");
%!       got{end+1} = bnRetrieve ("mb");
%!       kernel_standin ("set", "running", "w");
%!     endif
%!   endfor
%!   assert (got, vals);
%!   assert (issparse (got{1}));
%!   got{1}(1, 1) = 9;
%!   assert (got{1}, sparse([9 2; 3 0]));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## destroying the kernel frees buffered messages, a blocked writer's
%! ## message and an unretrieved slot
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("w", 1, 1, "sin");
%!   bnCreateTask ("r", 1, 1, "sin");
%!   bnCreateMailbox ("a", 1);
%!   bnCreateMailbox ("b", 2);
%!   kernel_standin ("set", "running", "w");
%!   bnPost ("a", sparse (1));
%!   bnPost ("a", {1, 2});
%!   bnPost ("b", "one");
%!   bnPost ("b", "two");
%!   kernel_standin ("set", "running", "r");
%!   bnFetch ("b");
%!   s = st ();
%!   assert ([s.mailboxes.count], [1 1]);
%!   assert ({s.tasks.mailboxMsg}, {{1, 2}, "one"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
