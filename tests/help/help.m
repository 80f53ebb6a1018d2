## Help of every module: `help` shows it, its call lines name the module and
## give exactly the argument counts the module takes (a block's first open
## with the calls by which a user starts and runs it), lookfor finds it by
## its summary, and the compiled module, not its help file, is what runs.

%!function n = count_args (list)
%!  ## Arguments in a call's argument text: top-level commas, brackets and
%!  ## braces counted as one argument.
%!  list = strtrim (list);
%!  if (isempty (list))
%!    n = 0;
%!    return;
%!  endif
%!  depth = cumsum ((list == "(" | list == "[" | list == "{") ...
%!                  - (list == ")" | list == "]" | list == "}"));
%!  n = 1 + sum (list == "," & depth == 0);
%!endfunction

%!function [name, sig] = call_sig (call)
%!  ## "NAME (args)" or "NAME": the name and the signature, the number of
%!  ## arguments, preceded by the verb when the first argument is a quoted one
%!  call = strtrim (call);
%!  name = regexp (call, '^[^\s(]+', "match", "once");
%!  open = find (call == "(", 1);
%!  args = "";
%!  if (! isempty (open))
%!    close = find (call == ")", 1, "last");
%!    args = call(open+1:close-1);
%!  endif
%!  n = count_args (args);
%!  verb = regexp (args, '^\s*(?:@qcode\{)?["'']([A-Za-z]\w*)["'']', "tokens", "once");
%!  if (isempty (verb))
%!    sig = sprintf ("%d", n);
%!  else
%!    sig = sprintf ('"%s" %d', verb{1}, n);
%!  endif
%!endfunction

%!function rest = skip_group (s)
%!  ## s after its leading braced group
%!  s = strtrim (s);
%!  if (isempty (s) || s(1) != "{")
%!    error ("skip_group: no braced group at '%s'", s);
%!  endif
%!  depth = cumsum ((s == "{") - (s == "}"));
%!  close = find (depth == 0, 1);
%!  rest = s(close+1:end);
%!endfunction

%!function [forms, calls] = parse_forms (txt)
%!  ## One row per @deftypefn/@deftypefnx line of a texinfo help text:
%!  ## {kind, name, signature}; and the call text of each line
%!  lines = regexp (txt, '^\s*(@deftypefnx?)\s+([^\n]*)$', "tokens", "lineanchors");
%!  forms = cell (numel (lines), 3);
%!  calls = cell (numel (lines), 1);
%!  for k = 1:numel (lines)
%!    calls{k} = strtrim (skip_group (skip_group (lines{k}{2})));
%!    [name, sig] = call_sig (calls{k});
%!    forms(k, :) = {lines{k}{1}, name, sig};
%!  endfor
%!endfunction

%!function n = cell_values (call)
%!  ## Values of the texinfo cell "@{...@}" that ends a call's arguments;
%!  ## -1 when it ends in none
%!  inner = regexp (call, '@\{(.*)@\}\s*\)\s*$', "tokens", "once");
%!  if (isempty (inner))
%!    n = -1;
%!  else
%!    n = count_args (inner{1});
%!  endif
%!endfunction

%!function forms = block_forms (k)
%!  ## The driver's calls of a block module with k input ports, as the header
%!  ## comment of the block glue documents them: one signature per call
%!  glue = fullfile (getenv ("BRANNIC_SOURCE_DIR"), "host", "simulink", "sfun_glue.h");
%!  txt = fileread (glue);
%!  head = regexp (txt, '^(?://[^\n]*\n)+', "match", "once");
%!  calls = regexp (head, 'module \(''(\w+)''([^)\n]*)\)', "tokens");
%!  forms = {};
%!  for c = 1:numel (calls)
%!    rest = regexprep (calls{c}{2}, 'u1,\s*\.\.\.,\s*uk', strjoin (repmat ({"u"}, 1, k), ", "));
%!    forms{end+1} = sprintf ('"%s" %d', calls{c}{1}, 1 + count_args (regexprep (rest, '^\s*,', "")));
%!  endfor
%!endfunction

%!function t = modules ()
%!  ## Each command with the calls its usage text gives (for bnSendMsg2 the
%!  ## call form it prints; bnAbortSimulation, which has none, takes no
%!  ## argument), then the two blocks with their number of input ports.
%!  t = {
%!    "bnCreateTask",            {"bnCreateTask(name, deadline, priority, codefcn)", "bnCreateTask(name, deadline, priority, codefcn, data)"}
%!    "bnCreateJob",             {"bnCreateJob(taskname)"}
%!    "bnKillJob",               {"bnKillJob(taskname)"}
%!    "bnSetAbsDeadline",        {"bnSetAbsDeadline(time)", "bnSetAbsDeadline(time, taskname)"}
%!    "bnSetBudget",             {"bnSetBudget(value)", "bnSetBudget(value, taskname)"}
%!    "bnSetPeriod",             {"bnSetPeriod(value)", "bnSetPeriod(value, taskname)"}
%!    "bnSetPriority",           {"bnSetPriority(prio)", "bnSetPriority(prio, taskname)"}
%!    "bnSetDeadline",           {"bnSetDeadline(value)", "bnSetDeadline(value, taskname)"}
%!    "bnSetWCET",               {"bnSetWCET(value)", "bnSetWCET(value, taskname)"}
%!    "bnSetData",               {"bnSetData(taskname,data)"}
%!    "bnNonPreemptable",        {"bnNonPreemptable(taskname)"}
%!    "bnNoSchedule",            {"bnNoSchedule(name)"}
%!    "bnGetPeriod",             {"bnGetPeriod", "bnGetPeriod(taskname)"}
%!    "bnGetData",               {"bnGetData(taskname)"}
%!    "bnGetBudget",             {"bnGetBudget", "bnGetbudget(taskname)"}
%!    "bnGetAbsDeadline",        {"bnGetAbsDeadline", "bnGetAbsDeadline(taskname)"}
%!    "bnGetRelease",            {"bnGetRelease", "bnGetRelease(taskname)"}
%!    "bnGetDeadline",           {"bnGetDeadline", "bnGetDeadline(taskname)"}
%!    "bnGetWCET",               {"bnGetWCET", "bnGetWCET(taskname)"}
%!    "bnGetPriority",           {"bnGetPriority", "bnGetPriority(taskname)"}
%!    "bnInvokingTask",          {"bnInvokingTask"}
%!    "bnSleepUntil",            {"bnSleepUntil(time)"}
%!    "bnSleep",                 {"bnSleep(duration)"}
%!    "bnCurrentTime",           {"bnCurrentTime", "bnCurrentTime(new time)"}
%!    "bnSetNextSegment",        {"bnSetNextSegment(segment)"}
%!    "bnSetKernelParameter",    {"bnSetKernelParameter(parameter, value)"}
%!    "bnAbortSimulation",       {"bnAbortSimulation()"}
%!    "bnCallBlockSystem",       {"bnCallBlockSystem(nbrOutp, inpVec, blockname)"}
%!    "bnCreateTimer",           {"bnCreateTimer(timername, time, handlername)"}
%!    "bnCreatePeriodicTimer",   {"bnCreatePeriodicTimer(timername, start, period, handlername)"}
%!    "bnRemoveTimer",           {"bnRemoveTimer(timername)"}
%!    "bnCreateInterruptHandler", {"bnCreateInterruptHandler(name, priority, codefcn)", "bnCreateInterruptHandler(name, priority, codefcn, data)"}
%!    "bnCreateExternalTrigger", {"bnCreateExternalTrigger(handlername, latency)"}
%!    "bnAttachWCETHandler",     {"bnAttachWCETHandler(taskname, handlername)"}
%!    "bnAttachDLHandler",       {"bnAttachDLHandler(taskname, handlername)"}
%!    "bnCreateLog",             {"bnCreateLog(taskname, logtype, variable, size)"}
%!    "bnLogStart",              {"bnLogStart(logID)"}
%!    "bnLogStop",               {"bnLogStop(logID)"}
%!    "bnLogNow",                {"bnLogNow(logID)"}
%!    "bnInitNetwork",           {"bnInitNetwork(network, node, nwhandler)", "bnInitNetwork(node, nwhandler)"}
%!    "bnSendMsg",               {"bnSendMsg(receiver, data, length)", "bnSendMsg(receiver, data, length, priority)", "bnSendMsg([network receiver], data, length)", "bnSendMsg([network receiver], data, length, priority)"}
%!    "bnGetMsg",                {"bnGetMsg", "bnGetMsg(network)"}
%!    "bnSetNetworkParameter",   {"bnSetNetworkParameter(parameter, value)", "bnSetNetworkParameter(network, parameter, value)"}
%!    "bnDiscardUnsentMessages", {"bnDiscardUnsentMessages()", "bnDiscardUnsentMessages(network)"}
%!    "bnSendMsg2",              {"bnSendMsg2(network, sender, receiver, data, length, priority, trigger)"}
%!    "bnGetMsg2",               {"bnGetMsg(network, receiver, trigger)"}
%!    "bnCreateSemaphore",       {"bnCreateSemaphore(semaphorename, initval)", "bnCreateSemaphore(semaphorename, initval, maxval)"}
%!    "bnTake",                  {"bnTake(semaphorename)"}
%!    "bnGive",                  {"bnGive(sempahorename)"}
%!    "bnCreateMonitor",         {"bnCreateMonitor(monitorname, display)"}
%!    "bnEnterMonitor",          {"bnEnterMonitor(monitorname)"}
%!    "bnExitMonitor",           {"bnExitMonitor(monitorname)"}
%!    "bnCreateEvent",           {"bnCreateEvent(eventname)", "bnCreateEvent(eventname, monitorname)"}
%!    "bnWait",                  {"bnWait(eventname)"}
%!    "bnNotify",                {"bnNotify(eventname)"}
%!    "bnNotifyAll",             {"bnNotifyAll(eventname)"}
%!    "bnCreateMailbox",         {"bnCreateMailbox(mailboxname)", "bnCreateMailbox(mailboxname, maxSize)"}
%!    "bnPost",                  {"bnPost(mailboxname, msg)"}
%!    "bnTryPost",               {"bnTryPost(mailboxname, msg)"}
%!    "bnFetch",                 {"bnFetch(mailboxname)"}
%!    "bnTryFetch",              {"bnTryFetch(mailboxname)"}
%!    "bnRetrieve",              {"bnRetrieve(mailboxname)"}
%!    "bnnetwork",               1
%!    "bnwnetwork",              3
%!  };
%!endfunction

%!function sigs = expected_sigs (entry)
%!  if (isnumeric (entry))
%!    sigs = unique (block_forms (entry));
%!  else
%!    sigs = unique (cellfun (@(c) nthargout (2, @call_sig, c), entry, "UniformOutput", false));
%!  endif
%!endfunction

%!function forms = user_forms (name, k)
%!  ## The calls by which a user runs a block module with k input ports:
%!  ## {name, signature}, starting the block first
%!  forms = {"sfun_start",     sprintf('"%s" 2', name)
%!           "sim_blocks",     "4"
%!           "sfun_outputs",   "2"
%!           "sfun_zc",        sprintf("%d", 2 + k)
%!           "sfun_terminate", "1"};
%!endfunction

%!function problems = check_block_lines (name, k, forms, calls)
%!  ## A block's help opens with the user's calls, the first starting the
%!  ## block with exactly its dialog values; the module's own (driver) calls
%!  ## follow them
%!  problems = {};
%!  own = strcmp (forms(:, 2), name);
%!  want = user_forms (name, k);
%!  if (! strcmp (forms{1, 1}, "@deftypefn") || ! strcmp (forms{1, 2}, "sfun_start")
%!      || ! strcmp (forms{1, 3}, want{1, 2}))
%!    problems{end+1} = sprintf ("%s: first call line is %s for %s %s, not the block's start",
%!                               name, forms{1, 1}, forms{1, 2}, forms{1, 3});
%!  endif
%!  user = strcat (forms(! own, 2), {" "}, forms(! own, 3))';
%!  takes = strcat (want(:, 1), {" "}, want(:, 2))';
%!  if (! isequal (sort (user), sort (takes)))
%!    problems{end+1} = sprintf ("%s: user's call lines {%s}, the block takes {%s}", name,
%!                               strjoin (user, "; "), strjoin (takes, "; "));
%!  endif
%!  if (any (own) && any (! own) && find (own, 1) < find (! own, 1, "last"))
%!    problems{end+1} = sprintf ("%s: the module's own call lines come before the user's", name);
%!  endif
%!  n = cell_values (calls{1});
%!  try
%!    sfun_start (name, {});
%!    problems{end+1} = sprintf ("%s: starts without dialog values", name);
%!  catch err
%!    msg = sprintf ("Block '%s' expects %d dialog parameters, but 0 were given", name, n);
%!    if (! strcmp (err.message, msg))
%!      problems{end+1} = sprintf ("%s: the start line gives %d dialog values; sfun_start says: %s",
%!                                 name, n, err.message);
%!    endif
%!  end_try_catch
%!endfunction

%!function problems = check_module (name, entry)
%!  ## What is wrong with the help of one module; {} when nothing
%!  problems = {};
%!  try
%!    evalc (sprintf ("help %s", name));
%!  catch err
%!    problems{end+1} = sprintf ("%s: help fails: %s", name, err.message);
%!    return;
%!  end_try_catch
%!  [txt, fmt] = get_help_text (name);
%!  [forms, calls] = parse_forms (txt);
%!  if (! strcmp (fmt, "texinfo") || isempty (forms))
%!    problems{end+1} = sprintf ("%s: no texinfo call lines", name);
%!    return;
%!  endif
%!  own = strcmp (forms(:, 2), name);
%!  if (isnumeric (entry))
%!    problems = [problems, check_block_lines(name, entry, forms, calls)];
%!  else
%!    if (! strcmp (forms{1, 1}, "@deftypefn") || ! strcmp (forms{1, 2}, name))
%!      problems{end+1} = sprintf ("%s: first call line is %s for %s", name, forms{1, 1}, forms{1, 2});
%!    endif
%!    others = unique (forms(! own, 2));
%!    if (! isempty (others))
%!      problems{end+1} = sprintf ("%s: call lines for %s", name, strjoin (others', ", "));
%!    endif
%!  endif
%!  got = sort (forms(own, 3))';
%!  want = expected_sigs (entry);
%!  if (! isequal (got, want))
%!    problems{end+1} = sprintf ("%s: call lines take {%s}, the module takes {%s}", name,
%!                               strjoin (got, "; "), strjoin (want, "; "));
%!  endif
%!  w = which (name);
%!  mex = [filesep name ".mex"];
%!  if (numel (w) < numel (mex) || ! strcmp (w(end-numel (mex)+1:end), mex))
%!    problems{end+1} = sprintf ("%s: which names '%s'", name, w);
%!  endif
%!endfunction

%!test
%! ## the parser on a fixture: results in braces, a bracketed argument, an
%! ## empty list, a verb and a form without parentheses
%! txt = ["-*- texinfo -*-\n" ...
%!        " @deftypefn  {} {[@var{v}, @var{s}] =} f ()\n" ...
%!        " @deftypefnx {} {} f ([@var{a} @var{b}], @var{c}, @{1, 2@})\n" ...
%!        "@deftypefnx {Function} {@var{m} =} g (\"zc\", @var{h}, @var{t})\n" ...
%!        " @deftypefnx {} {} f (@qcode{\"count\"})\n" ...
%!        " Text with @deftypefn inside a line is no call line.\n" ...
%!        " @end deftypefn\n"];
%! forms = parse_forms (txt);
%! assert (forms, {"@deftypefn", "f", "0"; "@deftypefnx", "f", "3";
%!                 "@deftypefnx", "g", '"zc" 3'; "@deftypefnx", "f", '"count" 1'});
%! assert (nthargout (1:2, @call_sig, "bnGetMsg"), {"bnGetMsg", "0"});
%! assert (nthargout (1:2, @call_sig, "bnCurrentTime(new time)"), {"bnCurrentTime", "1"});
%! [~, calls] = parse_forms (txt);
%! assert (calls{2}, "f ([@var{a} @var{b}], @var{c}, @{1, 2@})");
%! cases = {
%!   calls{2},                                            2
%!   calls{1},                                            -1
%!   "s (\"m\", @{@var{a}, [1, 2], @{@var{c}@}, @var{d}@})", 4
%!   "s (\"m\", @{@var{a}@})",                           1
%!   "s (\"m\", @{@})",                                  0
%! };
%! for k = 1:rows (cases)
%!   assert (cell_values (cases{k, 1}), cases{k, 2}, cases{k, 1});
%! endfor

%!test
%! ## the check of a block's call lines, on fixtures of a one-port block
%! ## that expects 12 dialog values
%! vals = @(n) strjoin (repmat ({"@var{v}"}, 1, n), ", ");
%! start = @(m, n) sprintf ('@deftypefn  {} {@var{blk} =} sfun_start ("%s", @{%s@})', m, vals (n));
%! run = {'@deftypefnx {} {@var{trace} =} sim_blocks (@var{blk}, @var{stop}, @var{fcn}, @var{st})'
%!        '@deftypefnx {} {@var{y} =} sfun_outputs (@var{blk}, @var{t})'
%!        '@deftypefnx {} {@var{zc} =} sfun_zc (@var{blk}, @var{t}, @var{u})'
%!        '@deftypefnx {} {} sfun_terminate (@var{blk})'};
%! own = '@deftypefnx {} {@var{n} =} bnnetwork ("count")';
%! takes = 'the block takes {sfun_start "bnnetwork" 2; sim_blocks 4; sfun_outputs 2; sfun_zc 3; sfun_terminate 1}';
%! cases = {
%!   [{start("bnnetwork", 12)}; run; {own}], {}
%!   [{start("bnnetwork", 11)}; run; {own}], ...
%!     {"bnnetwork: the start line gives 11 dialog values; sfun_start says: Block 'bnnetwork' expects 12 dialog parameters, but 0 were given"}
%!   [{start("bnnetwork", 12)}; run([1 2 4]); {own}], ...
%!     {['bnnetwork: user''s call lines {sfun_start "bnnetwork" 2; sim_blocks 4; sfun_outputs 2; sfun_terminate 1}, ' takes]}
%!   [{start("bnnetwork", 12)}; run(1:2); {strrep(run{3}, "@var{u})", "@var{u}, @var{x})")}; run(4); {own}], ...
%!     {['bnnetwork: user''s call lines {sfun_start "bnnetwork" 2; sim_blocks 4; sfun_outputs 2; sfun_zc 4; sfun_terminate 1}, ' takes]}
%!   [{start("bnnetwork", 12)}; run(1:2); {own}; run(3:4)], ...
%!     {"bnnetwork: the module's own call lines come before the user's"}
%!   [{start("bnwnetwork", 12)}; run; {own}], ...
%!     {'bnnetwork: first call line is @deftypefn for sfun_start "bnwnetwork" 2, not the block''s start', ...
%!      ['bnnetwork: user''s call lines {sfun_start "bnwnetwork" 2; sim_blocks 4; sfun_outputs 2; sfun_zc 3; sfun_terminate 1}, ' takes]}
%!   [{strrep(own, "@deftypefnx", "@deftypefn ")}; {strrep(start("bnnetwork", 12), "@deftypefn ", "@deftypefnx")}; run], ...
%!     {"bnnetwork: first call line is @deftypefn for bnnetwork \"count\" 1, not the block's start", ...
%!      "bnnetwork: the module's own call lines come before the user's", ...
%!      "bnnetwork: the start line gives -1 dialog values; sfun_start says: Block 'bnnetwork' expects 12 dialog parameters, but 0 were given"}
%! };
%! for k = 1:rows (cases)
%!   txt = ["-*- texinfo -*-\n" sprintf(" %s\n", cases{k, 1}{:}) " @end deftypefn\n"];
%!   [forms, calls] = parse_forms (txt);
%!   assert (check_block_lines ("bnnetwork", 1, forms, calls), cases{k, 2}, k);
%! endfor

%!test
%! ## the driver's calls of a block, from the glue's header comment
%! sigs = block_forms (3);
%! assert (all (ismember ({'"start" 3', '"zc" 6', '"outputs" 3', '"terminate" 2', '"count" 1'}, sigs)));
%! assert (ismember ('"zc" 4', block_forms (1)));

%!test
%! ## the table covers every module of the build, and only those
%! t = modules ();
%! built = dir (fullfile (getenv ("BRANNIC_MEX_DIR"), "bn*.mex"));
%! built = sort (regexprep ({built.name}, '\.mex$', ""));
%! assert (sort (t(:, 1))', built);
%! assert (numel (built), 64);

%!test
%! ## help, call lines and the module that runs, for every module
%! t = modules ();
%! problems = {};
%! for k = 1:rows (t)
%!   problems = [problems, check_module(t{k, 1}, t{k, 2})];
%! endfor
%! if (! isempty (problems))
%!   error ("%d problem(s):\n%s", numel (problems), strjoin (problems, "\n"));
%! endif

%!test
%! ## lookfor finds a module by a word of its summary line (few words: each
%! ## search reads the help of every function on the path)
%! cases = {
%!   "network", {"bnnetwork", "bnwnetwork", "bnSendMsg2", "bnGetMsg2", "bnInitNetwork"}
%!   "mailbox", {"bnCreateMailbox", "bnPost", "bnTryPost", "bnFetch", "bnTryFetch", "bnRetrieve"}
%! };
%! for k = 1:rows (cases)
%!   found = lookfor (cases{k, 1});
%!   missing = setdiff (cases{k, 2}, found);
%!   if (! isempty (missing))
%!     error ("lookfor %s does not find %s", cases{k, 1}, strjoin (missing, ", "));
%!   endif
%! endfor
