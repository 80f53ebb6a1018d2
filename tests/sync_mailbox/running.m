## The mailbox commands without a running task, from an interrupt handler,
## and a blocking post by a task whose slot is taken.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function t = task (name)
%!  t = st ().tasks;
%!  t = t(strcmp ({t.name}, name));
%!endfunction

%!test
%! ## a post that would block is refused when no user task with a free slot
%! ## runs; the mailbox, the tasks and their slots stay as they were
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("t", 1, 1, "sin");
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   bnCreateMailbox ("mb", 1);
%!   bnCreateMailbox ("other", 1);
%!   assert (evalc ("bnPost ('mb', 'kept')"), "");
%!   bnPost ("other", "fetched");
%!   kernel_standin ("set", "running", "t");
%!   bnFetch ("other");
%!   cases = {
%!     "",  "bnPost: No running task!"
%!     "h", "bnPost: Can not be called by interrupt handler!"
%!     "t", "bnPost: Previously fetched message was not retrieved!"
%!   };
%!   for k = 1:rows (cases)
%!     kernel_standin ("set", "running", cases{k, 1});
%!     kernel_standin ("set", "error", 0);
%!     assert (evalc ("bnPost ('mb', sparse (5))"), ["??? " cases{k, 2} "\n\n"]);
%!     s = st ();
%!     assert ({s.error, s.mailboxes(1).buffer, s.mailboxes(1).writerQ}, {true, {"kept"}, cell(1, 0)});
%!     assert ({s.tasks.state, s.tasks.owner, s.tasks.mailboxMsg}, {0, "", "fetched"});
%!     assert ({s.handlers.owner, s.handlers.mailboxMsgSet, s.hookCalls}, {"", false, cell(0, 2)});
%!   endfor
%!   ## with room nothing runs or blocks, so no task is needed
%!   bnTryFetch ("mb");
%!   kernel_standin ("set", "running", "");
%!   assert (evalc ("bnPost ('mb', 'new')"), "");
%!   assert (st ().mailboxes(1).buffer, {"new"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## fetch and retrieve without a running task: error reports, nothing taken
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateMailbox ("mb", 2);
%!   bnPost ("mb", 1);
%!   assert (evalc ("bnFetch ('mb')"), "??? bnFetch: No running task!\n\n");
%!   out = evalc ("v = bnRetrieve ('mb');");
%!   assert (out, ["??? bnRetrieve: No running task!\n\n" ...
%!                 "??? bnRetrieve: No message to retrieve!\n\n\n"]);
%!   assert (v, zeros (0, 0));
%!   assert ({st().mailboxes.count, st().mailboxes.readerQ}, {1, cell(1, 0)});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## an interrupt handler has a slot: it fetches a waiting message and
%! ## retrieves it, but does not wait on an empty mailbox
%! kernel_standin ("create");
%! unwind_protect
%!   bnCreateTask ("w", 1, 1, "sin");
%!   bnCreateInterruptHandler ("h", 1, "sin");
%!   bnCreateMailbox ("mb", 1);
%!   kernel_standin ("set", "running", "w");
%!   bnPost ("mb", "a");
%!   bnPost ("mb", "b");
%!   kernel_standin ("set", "running", "h");
%!   assert (evalc ("bnFetch ('mb')"), "");
%!   s = st ();
%!   assert ({s.handlers.mailboxMsg, s.mailboxes.buffer, s.readyQ}, {"a", {"b"}, {"w"}});
%!   assert (task ("w").state, 1);
%!   assert (bnRetrieve ("mb"), "a");
%!   bnTryFetch ("mb");
%!   kernel_standin ("set", "error", 0);
%!   assert (evalc ("bnFetch ('mb')"), "??? bnFetch: Can not be called by interrupt handler!\n\n");
%!   s = st ();
%!   assert ({s.error, s.handlers.owner, s.mailboxes.readerQ, s.handlers.mailboxMsgSet}, ...
%!           {true, "", cell(1, 0), false});
%!   assert (s.hookCalls, {"suspendHook", "w"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
