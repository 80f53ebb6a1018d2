## -*- texinfo -*-
## @deftypefn  {} {@var{k} =} kernel_standin ("create")
## @deftypefnx {} {@var{k} =} kernel_standin ("create", "uninitialised")
## @deftypefnx {} {} kernel_standin ("select", @var{k})
## @deftypefnx {} {} kernel_standin ("set", @var{field}, @var{value})
## @deftypefnx {} {@var{s} =} kernel_standin ("state")
## @deftypefnx {} {} kernel_standin ("bind")
## @deftypefnx {} {} kernel_standin ("destroy")
## @deftypefnx {} {} kernel_standin ("destroy", "all")
## @deftypefnx {} {} kernel_standin ("bindhandler", @var{handler}, @var{kind}, @dots{})
## @deftypefnx {} {} kernel_standin ("handler_error", @var{handler}, @var{prefix})
## @deftypefnx {} {} kernel_standin ("pending", @var{task}, @var{arrivals})
## @deftypefnx {} {} kernel_standin ("enqueue", @var{name}, @var{queue})
## @deftypefnx {} {} kernel_standin ("hook", @var{task}, @var{hook})
## @deftypefnx {} {} kernel_standin ("settask", @var{name}, @var{field}, @var{value})
## A stand-in for the kernel block, for tests and examples (not part of Brannic).
##
## It builds kernel states the way a kernel block does and publishes the
## current one in the global @code{_rtsys}, where the kernel commands
## (@code{bnCreateTask}, @code{bnSendMsg}, @dots{}) find it.  It schedules
## nothing and runs no task or handler code: a test sets the running task
## and the time itself and calls the commands as that task's code would.
## The verbs from @qcode{"bindhandler"} on set a kernel up directly for the
## commands' tests: a handler bound without its command, the binding check
## called as a command calls it, and what a kernel block's run does to its
## tasks and queues.
##
## @table @asis
## @item @qcode{"create"}
## Builds a new kernel state with its queues and registries, the priority
## and waiting-queue orderings, hooks that record their calls, and room for
## eight send triggers; makes it current, publishes it and returns its
## number @var{k}.  With @qcode{"uninitialised"} the priority function is not
## installed, so the creating commands refuse to work.
##
## @item @qcode{"select"}
## Makes kernel @var{k} current and publishes it.  What @code{_rtsys} held
## before is let go once @qcode{"create"} or @qcode{"select"} is done, so
## that the delete method of a handle object of the user's runs after the
## verb.
##
## @item @qcode{"set"}
## Sets a field of the current kernel: @qcode{"time"}, @qcode{"clockOffset"},
## @qcode{"clockDrift"}, @qcode{"initPhase"}, @qcode{"error"} (numbers or
## logicals); @qcode{"running"}, the name of a task (else of a handler), or
## @qcode{""} for none; @qcode{"sendTriggers"}, the whole array of real
## doubles (@code{[]} leaves none); @qcode{"initialised"}, which installs or
## removes the priority function; @qcode{"waitingCmp"}, which installs or
## removes the waiting-queue ordering.
##
## @item @qcode{"state"}
## The current kernel as a struct: its flags, counters, clock fields and
## parameters, the names in its ready and time queues, the send triggers of
## its network interfaces, and one struct array each for its tasks,
## handlers, timers, triggers, network interfaces, monitors, events,
## mailboxes and semaphores (queued values as copies), and the hook calls
## made so far.  A network interface's state reads its network's node while
## that network's block runs; once the block has terminated the interface
## reads as unbound, with no node.
##
## @item @qcode{"bind"}
## Binds every network interface of the current kernel to the network
## published as @code{_nwsys_<n>} and applies the transmit power, pre-delay
## and post-delay kept for it; all interfaces are checked before any is
## bound.  An interface whose network block terminates is unbound again:
## the commands report that network not present until it is bound anew.
##
## @item @qcode{"destroy"}
## Destroys the current kernel (with @qcode{"all"}: every kernel) with
## everything it owns, and removes @code{_rtsys}.  Refused with an error,
## the kernels untouched, while a kernel command runs, that is from user
## code that a command calls (a block system that @code{bnCallBlockSystem}
## steps, or an @code{exist} of the user's own asked about a code
## function): the command holds its kernel until it returns.  A kernel that
## user code makes current meanwhile (the delete method of a value that a
## destroyed kernel held) stays published.
##
## @item @qcode{"bindhandler"}
## Binds @var{handler} directly, by @var{kind}:
## @qcode{"timer"}, @var{timername} [, @var{time}, @var{period}];
## @qcode{"network"}, @var{network}, @var{node} [, @var{transmitpower},
## @var{predelay}, @var{postdelay}] (-1e15 for a value not given);
## @qcode{"trigger"}, @var{latency}; @qcode{"overrun"}, @var{task} [,
## @qcode{"deadline"} | @qcode{"budget"}]; @qcode{"release"}, @var{task} [,
## @var{period}], the task's release handler, with a timer when a period is
## given; @qcode{"binding"}, @var{value}, which sets the bare binding field.
##
## @item @qcode{"handler_error"}
## Reports through the binding check that @var{handler} is already bound,
## its message beginning with @var{prefix}.
##
## @item @qcode{"pending"}
## Appends pending jobs with the given arrival times to @var{task}.
##
## @item @qcode{"enqueue"}
## Moves the task or handler @var{name} into @qcode{"readyQ"} or
## @qcode{"timeQ"}, or out of any queue with @qcode{""}.
##
## @item @qcode{"hook"}
## Calls the hook @var{hook} of @var{task} (@qcode{"arrivalHook"},
## @qcode{"releaseHook"}, @qcode{"kernelHook2"}, @qcode{"suspendHook"},
## @qcode{"kernelHook4"} or @qcode{"finishHook"}).
##
## @item @qcode{"settask"}
## Sets a field of a task: @qcode{"priority"} (of a handler too),
## @qcode{"prioRaised"}, @qcode{"raisedPrio"}, @qcode{"release"},
## @qcode{"absDeadline"}, @qcode{"state"}, @qcode{"nbrJobs"},
## @qcode{"deadline"}, @qcode{"wcet"} or @qcode{"budget"}.
## @end table
##
## A bad call raises an error whose message begins with
## @samp{kernel_standin: }.
## @seealso{bnCreateTask, bnInitNetwork, sfun_start}
## @end deftypefn
