## -*- texinfo -*-
## @deftypefn  {} {} bnCreateInterruptHandler (@var{name}, @var{priority}, @var{codefcn})
## @deftypefnx {} {} bnCreateInterruptHandler (@var{name}, @var{priority}, @var{codefcn}, @var{data})
## Create an interrupt handler of the running kernel.
##
## @var{name} is the handler's name (a text; at most 99 characters are kept,
## unique among the kernel's handlers; a task or other object may bear the
## same name).  @var{priority} is a number, smaller meaning more urgent; any
## value is taken, of an array its first element.  @var{codefcn} names the
## Octave function that the kernel runs as the handler's code.  @var{data} is
## any value kept with the handler for that function; without it the handler
## keeps none.  No result.
##
## The new handler is bound to nothing and does not run until a source is
## given to it: a timer (@code{bnCreateTimer}, @code{bnCreatePeriodicTimer}),
## an external trigger (@code{bnCreateExternalTrigger}), a task's overrun
## (@code{bnAttachDLHandler}, @code{bnAttachWCETHandler}) or a network
## (@code{bnInitNetwork}); it can be bound to one source only.  Handlers are
## numbered 1, 2, @dots{} in the order of their creation.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and creates nothing.  It refuses a wrong number of
## arguments (and prints the usage), an argument of the wrong type, a code
## function that is not on the path, an empty name, a name already taken by a
## handler, and a kernel that has not been initialised.  Without a published
## kernel (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from the kernel's initialisation function, usually; task and
## handler code may create handlers too.
## @seealso{bnCreateTimer, bnCreatePeriodicTimer, bnCreateExternalTrigger, bnAttachDLHandler, bnAttachWCETHandler, bnInitNetwork}
## @end deftypefn
