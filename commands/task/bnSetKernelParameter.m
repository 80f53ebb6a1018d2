## -*- texinfo -*-
## @deftypefn {} {} bnSetKernelParameter (@var{parameter}, @var{value})
## Set a parameter of the running kernel.
##
## @var{parameter} is the parameter's name, a text (at most 99 characters
## are read): @qcode{"energyconsumption"} or @qcode{"cpuscaling"}, written
## exactly so, in lower case.  @var{value} is a double array whose first
## element (its real part) is stored unchanged; zero, negative and
## non-finite values are taken.  No result.
##
## The value is kept in the kernel state for the kernel block, which alone
## reads the energy consumption and the CPU scaling; a later call for the
## same parameter replaces it.  Any other name is answered with a notice that
## its configuration is not implemented; nothing is stored and the error
## flag is left alone.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and stores nothing.  It refuses a wrong number of
## arguments (and prints the usage), a @var{parameter} that is not a
## character array (the empty one passes), and a @var{value} that is not a
## double array with at least one element.  Without a published kernel
## (@code{_rtsys}) it prints a notice and does nothing.
##
## Called from the kernel's initialisation function, task code or interrupt
## handler code.
## @seealso{bnAbortSimulation, bnCurrentTime}
## @end deftypefn
