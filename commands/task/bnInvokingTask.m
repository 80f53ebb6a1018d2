## -*- texinfo -*-
## @deftypefn {} {@var{name} =} bnInvokingTask ()
## Return the name of the task whose overrun the running handler serves.
##
## @var{name} is, in the code of a deadline- or budget-overrun handler
## (@code{bnAttachDLHandler}, @code{bnAttachWCETHandler}), the name of the
## task the handler is attached to, as a text.  In any other interrupt
## handler (of a timer, an external trigger or a network) it is @code{[]}
## (0-by-0), without a message.  The command changes nothing in the kernel.
##
## It takes no arguments; given some, it prints a notice with the usage
## (the error flag is left alone) and goes on as without them.  Called
## from a user task, or while nothing runs (the kernel's initialisation
## function), it makes an error report: it prints
## @samp{??? @var{message}}, sets the kernel's error flag and returns
## @code{[]}.  Without a published kernel (@code{_rtsys}) it prints a notice
## and gives no result.
##
## Called from interrupt handler code.
## @seealso{bnAttachDLHandler, bnAttachWCETHandler, bnKillJob, bnSetBudget}
## @end deftypefn
