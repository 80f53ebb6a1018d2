## Help of every module: `help` shows it, its call lines name the module and
## give exactly the argument counts the module takes, and the compiled
## module, not its help file, is what runs.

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

%!function forms = parse_forms (txt)
%!  ## One row per @deftypefn/@deftypefnx line of a texinfo help text:
%!  ## {kind, name, signature}
%!  lines = regexp (txt, '^\s*(@deftypefnx?)\s+([^\n]*)$', "tokens", "lineanchors");
%!  forms = cell (numel (lines), 3);
%!  for k = 1:numel (lines)
%!    call = skip_group (skip_group (lines{k}{2}));
%!    [name, sig] = call_sig (call);
%!    forms(k, :) = {lines{k}{1}, name, sig};
%!  endfor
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
%!  forms = parse_forms (txt);
%!  if (! strcmp (fmt, "texinfo") || isempty (forms))
%!    problems{end+1} = sprintf ("%s: no texinfo call lines", name);
%!    return;
%!  endif
%!  if (! strcmp (forms{1, 1}, "@deftypefn") || ! strcmp (forms{1, 2}, name))
%!    problems{end+1} = sprintf ("%s: first call line is %s for %s", name, forms{1, 1}, forms{1, 2});
%!  endif
%!  others = unique (forms(! strcmp (forms(:, 2), name), 2));
%!  if (! isempty (others))
%!    problems{end+1} = sprintf ("%s: call lines for %s", name, strjoin (others', ", "));
%!  endif
%!  got = sort (forms(:, 3))';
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
