## bnPost, bnFetch, bnRetrieve: blocking and waking, the message slot, and
## the order in which messages, readers and writers are served.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function t = task (name)
%!  t = st ().tasks;
%!  t = t(strcmp ({t.name}, name));
%!endfunction

%!function setup (varargin)
%!  ## a kernel with tasks w1 w2 r1 r2 (priorities 4 3 2 1), handler h and
%!  ## the mailboxes given as name, size pairs
%!  kernel_standin ("create");
%!  names = {"w1", "w2", "r1", "r2"};
%!  for k = 1:4
%!    bnCreateTask (names{k}, 1, 5 - k, "sin");
%!  endfor
%!  bnCreateInterruptHandler ("h", 1, "sin");
%!  for k = 1:2:numel (varargin)
%!    bnCreateMailbox (varargin{k}, varargin{k+1});
%!  endfor
%!endfunction

%!function as (name)
%!  kernel_standin ("set", "running", name);
%!endfunction

%!test
%! ## capacity 1: a second poster blocks with its message; a fetch fills the
%! ## reader's slot, moves the writer's message in and makes the writer ready
%! setup ("mb", 1);
%! unwind_protect
%!   as ("w1");
%!   assert (evalc ("bnPost ('mb', 'first')"), "");
%!   mb = st ().mailboxes;
%!   assert ({mb.count, mb.buffer}, {1, {"first"}});
%!   as ("w2");
%!   assert (evalc ("bnPost ('mb', {'second', 2})"), "");
%!   s = st ();
%!   assert ({s.mailboxes.count, s.mailboxes.buffer, s.mailboxes.writerQ}, {1, {"first"}, {"w2"}});
%!   w2 = task ("w2");
%!   assert ({w2.state, w2.owner, w2.mailboxMsgSet, w2.mailboxMsg}, {3, "WriterQ", true, {"second", 2}});
%!   assert (s.hookCalls, {"suspendHook", "w2"});
%!   as ("r1");
%!   assert (evalc ("bnFetch ('mb')"), "");
%!   s = st ();
%!   assert ({s.mailboxes.count, s.mailboxes.buffer, s.mailboxes.writerQ}, {1, {{"second", 2}}, cell(1, 0)});
%!   assert (s.readyQ, {"w2"});
%!   w2 = task ("w2");
%!   assert ({w2.state, w2.owner, w2.mailboxMsgSet}, {1, "readyQ", false});
%!   r1 = task ("r1");
%!   assert ({r1.mailboxMsg, r1.owner}, {"first", ""});
%!   assert (rows (s.hookCalls), 1);
%!   assert (bnRetrieve ("mb"), "first");
%!   assert (task ("r1").mailboxMsgSet, false);
%!   assert (s.error, false);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a fetch on an empty mailbox blocks; a post serves the reader directly
%! setup ("mb", 3);
%! unwind_protect
%!   as ("r1");
%!   assert (evalc ("bnFetch ('mb')"), "");
%!   r1 = task ("r1");
%!   assert ({r1.state, r1.owner, r1.mailboxMsgSet}, {3, "ReaderQ", false});
%!   assert (st ().hookCalls, {"suspendHook", "r1"});
%!   as ("w1");
%!   bnPost ("mb", magic (3));
%!   s = st ();
%!   assert ({s.mailboxes.count, s.mailboxes.buffer, s.mailboxes.readerQ}, {0, cell(1, 0), cell(1, 0)});
%!   r1 = task ("r1");
%!   assert ({r1.state, r1.owner, r1.mailboxMsg}, {1, "readyQ", magic(3)});
%!   assert (task ("w1").mailboxMsgSet, false);
%!   as ("r1");
%!   v = bnRetrieve ("mb");
%!   assert (v, magic (3));
%!   v(1) = 0;
%!   assert (task ("r1").mailboxMsgSet, false);
%!   assert (rows (st ().hookCalls), 1);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## first come, first served whatever the priorities; messages keep their
%! ## order, a writer's message goes in behind the buffered ones
%! setup ("mb", 2);
%! unwind_protect
%!   as ("r2"); bnFetch ("mb");
%!   as ("r1"); bnFetch ("mb");
%!   assert (st ().mailboxes.readerQ, {"r2", "r1"});
%!   as ("h");
%!   bnPost ("mb", 1);
%!   assert ([task("r2").mailboxMsg task("r1").mailboxMsgSet], [1 0]);
%!   bnTryPost ("mb", 2);
%!   assert (task ("r1").mailboxMsg, 2);
%!   for v = 3:4
%!     bnPost ("mb", v);
%!   endfor
%!   as ("w1"); bnPost ("mb", 5);
%!   as ("w2"); bnPost ("mb", 6);
%!   assert (st ().mailboxes.writerQ, {"w1", "w2"});
%!   got = [];
%!   for k = 1:4
%!     got(end+1) = bnTryFetch ("mb");
%!   endfor
%!   assert (got, 3:6);
%!   s = st ();
%!   assert (s.readyQ, {"r2", "r1", "w2", "w1"});
%!   assert ({s.mailboxes.count, s.mailboxes.writerQ}, {0, cell(1, 0)});
%!   assert (isempty (bnTryFetch ("mb")));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the slot: a second fetch before the retrieve changes nothing; the
%! ## retrieve takes the slot whichever mailbox filled it
%! setup ("a", 4, "b", 4);
%! unwind_protect
%!   as ("w1");
%!   bnPost ("a", "x");
%!   bnPost ("a", "y");
%!   as ("r1");
%!   bnFetch ("a");
%!   assert (evalc ("bnFetch ('a')"), "??? bnFetch: Previously fetched message was not retrieved!\n\n\n");
%!   assert (evalc ("bnFetch ('b')"), "??? bnFetch: Previously fetched message was not retrieved!\n\n\n");
%!   s = st ();
%!   mb = s.mailboxes;
%!   assert ({s.error, mb.count, mb.buffer}, {true, 1, 0, {"y"}, cell(1, 0)});
%!   assert (task ("r1").mailboxMsg, "x");
%!   out = evalc ("v = bnRetrieve ('b');");
%!   assert ({out, v}, {"", "x"});
%!   out = evalc ("v = bnRetrieve ('a');");
%!   assert ({out, v}, {"??? bnRetrieve: No message to retrieve!\n\n\n", zeros(0, 0)});
%!   out = evalc ("v = bnRetrieve ('c');");
%!   assert (out, ["??? bnRetrieve: Non-existent mailbox 'c'\n\n\n" ...
%!                 "??? bnRetrieve: No message to retrieve!\n\n\n"]);
%!   assert (v, zeros (0, 0));
%!   ## a slot the retrieve for a missing mailbox does not empty
%!   bnFetch ("a");
%!   evalc ("bnRetrieve ('c');");
%!   assert (task ("r1").mailboxMsg, "y");
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();
