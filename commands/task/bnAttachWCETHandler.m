## -*- texinfo -*-
## @deftypefn {} {} bnAttachWCETHandler (@var{taskname}, @var{handlername})
## Make an interrupt handler a task's budget-overrun handler.
##
## @var{taskname} names a user task and @var{handlername} an interrupt
## handler made by @code{bnCreateInterruptHandler} that is bound to nothing
## yet (non-empty texts; at most 99 characters are read).  No result.
##
## The handler becomes the task's budget (worst-case execution time) overrun
## handler and gets a timer of its own: the kernel arms it while a job of the
## task runs and runs the handler when the job has used up its execution
## budget.  From the handler's code @code{bnInvokingTask} gives the task's
## name.  A handler already in the task's budget slot is replaced; it stays
## bound to the task and can be bound to nothing else.  The binding lasts as
## long as the kernel.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and changes nothing.  It refuses a wrong number of
## arguments (and prints the usage), a name that is not a non-empty text, an
## unknown task (looked up first), an unknown handler, and a handler that is
## already bound (to a timer, an external trigger, a task's overrun or a
## network), saying what it is bound to.  Without a published kernel
## (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from the kernel's initialisation function, usually; task and
## handler code may attach handlers too.
## @seealso{bnAttachDLHandler, bnCreateInterruptHandler, bnSetBudget, bnSetWCET, bnInvokingTask}
## @end deftypefn
