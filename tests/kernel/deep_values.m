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
%!   "wired unicast",      @(v) send_across ("wired", 2, v),    1
%!   "wired broadcast",    @(v) send_across ("wired", 0, v),    2
%!   "wireless unicast",   @(v) send_across ("wireless", 2, v), 1
%!   "wireless broadcast", @(v) send_across ("wireless", 0, v), 2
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
