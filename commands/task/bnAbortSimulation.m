## -*- texinfo -*-
## @deftypefn {} {} bnAbortSimulation ()
## Ask the kernel to stop the simulation.
##
## No arguments and no result; arguments given are neither counted nor
## looked at.
##
## The command sets the kernel's error flag without printing anything; the
## kernel reads the flag when the running code function returns and stops
## the simulation as after any refused command.  Nothing clears the flag
## again; a second call changes nothing.
##
## The command refuses nothing.  Without a published kernel (@code{_rtsys})
## it prints a notice and does nothing.
##
## Called from task code, interrupt handler code or the kernel's
## initialisation function.
## @seealso{bnSetKernelParameter, bnCurrentTime}
## @end deftypefn
