## Values nested far deeper than any recursion could go pass every road that
## keeps and hands out a value unchanged. They are checked by walking them
## in a loop: Octave's own comparison hits its recursion limit on them.

%!function leaf = descend (v, type, subs, n)
%!  ## v taken n levels down, through one-element cells ("{}", 1) or structs
%!  ## (".", field), ten levels an index: a step a level costs too much here.
%!  ## A value less deep raises an index error.
%!  step = repmat (substruct (type, subs), 1, 10);
%!  for k = 1:n/10
%!    if (numel (v) != 1)
%!      error ("descend: %d elements at level %d", numel (v), 10 * (k - 1));
%!    endif
%!    v = subsref (v, step);
%!  endfor
%!  leaf = v;
%!endfunction

%!function r = run_net (blk, u)
%!  t = 0;
%!  while (t < 1)
%!    sfun_outputs (blk, t);
%!    t += sfun_zc (blk, t, u{:});
%!  endwhile
%!endfunction

%!function got = via_network (name, params, u, receiver, v)
%!  b = sfun_start (name, params);
%!  u{1}(1) = bnSendMsg2 (1, 1, receiver, v, 10, 0, 1);
%!  run_net (b, u);
%!  got = {};
%!  for node = 2:3
%!    if (receiver == 0 || receiver == node)
%!      got{end+1} = bnGetMsg2 (1, node, 1);
%!    endif
%!  endfor
%!  sfun_terminate (b);
%!endfunction

%!function got = wired (receiver, v)
%!  got = via_network ("bnnetwork", {1, 1, 3, 1000, 0, 0, [], 0, [], 0, 0, 0}, {[0 0 0]}, receiver, v);
%!endfunction

%!function got = wireless (receiver, v)
%!  got = via_network ("bnwnetwork", {1, 1, 3, 1000, 0, 20, -80, 2, "off", "", 0.001, 0, 0}, ...
%!                     {[0 0 0], [0 1 2], [0 0 0]}, receiver, v);
%!endfunction

%!function got = task_data (v)
%!  kernel_standin ("create");
%!  bnCreateTask ("t", 1, 1, "sin", 0);
%!  bnSetData ("t", v);
%!  got = {bnGetData("t")};
%!  kernel_standin ("destroy");
%!endfunction

%!function got = mailbox (v)
%!  kernel_standin ("create");
%!  bnCreateTask ("t", 1, 1, "sin");
%!  kernel_standin ("set", "running", "t");
%!  bnCreateMailbox ("mb", 2);
%!  bnPost ("mb", v);
%!  bnFetch ("mb");
%!  got = {bnRetrieve("mb")};
%!  bnPost ("mb", v);
%!  got{end+1} = bnTryFetch ("mb");
%!  kernel_standin ("destroy");
%!endfunction

%!test
%! n = 5e4;
%! c = {};
%! s = struct ();
%! for i = 1:n
%!   c = {c};
%!   s = struct ("a", s);
%! endfor
%! ## the road, how many copies come back
%! roads = {
%!   "wired unicast",      @(v) wired (2, v),    1
%!   "wired broadcast",    @(v) wired (0, v),    2
%!   "wireless unicast",   @(v) wireless (2, v), 1
%!   "wireless broadcast", @(v) wireless (0, v), 2
%!   "task data",          @task_data,           1
%!   "mailbox",            @mailbox,             2
%! };
%! for i = 1:rows (roads)
%!   for value = {{c, "{}", {1}, {}}, {s, ".", "a", struct()}}
%!     what = {roads{i, 1}, value{1}{2}};
%!     evalc ("got = roads{i, 2} (value{1}{1});");
%!     assert ({what, numel(got)}, {what, roads{i, 3}});
%!     for k = 1:numel (got)
%!       leaf = descend (got{k}, value{1}{2:3}, n);
%!       assert ({what, k, leaf}, {what, k, value{1}{4}});
%!     endfor
%!     clear got
%!     assert_no_live_records ();
%!   endfor
%! endfor
