## -*- texinfo -*-
## @deftypefn  {} {} bnCreateTask (@var{name}, @var{deadline}, @var{priority}, @var{codefcn})
## @deftypefnx {} {} bnCreateTask (@var{name}, @var{deadline}, @var{priority}, @var{codefcn}, @var{data})
## Create a user task of the running kernel.
##
## @var{name} is the task's name (a text; at most 99 characters are kept,
## unique among the kernel's tasks).  @var{deadline} is the relative deadline
## in seconds; it also starts as the task's worst-case execution time and
## budget.  @var{priority} is a positive number, smaller meaning more urgent.
## @var{codefcn} names the Octave function that the kernel runs as the task's
## code.  @var{data} is any value kept with the task for that function
## (@code{bnGetData}, @code{bnSetData}); without it the task keeps @code{[]}.
## No result.
##
## The new task is idle and has no job: it runs once a job is released, by
## the kernel or by @code{bnCreateJob}.  Tasks are numbered 1, 2, @dots{} in
## the order of their creation.
##
## Refusals are error reports: the command prints @samp{??? @var{message}}, sets
## the kernel's error flag and creates nothing.  It refuses a
## wrong number of arguments (and prints the usage), an argument of the wrong
## type, a code function that is not on the path, an empty name, a name
## already taken by a task, a priority below 1e-15, and a kernel that has not
## been initialised.
##
## A deadline below -1e-15 (-Inf too) is taken as 0 after the notice
## @samp{bnCreateTask: negative deadline changed to zero}, printed as it is
## and leaving the error flag alone; a deadline from -1e-15 up, such as
## -1e-15 or -5e-16, is taken unchanged, and so is NaN.  The notice comes
## before the checks of the code function, the name and the priority, so a
## call that is then refused prints it as well.
## Without a published kernel (@code{_rtsys}) it prints a notice and does
## nothing.
##
## Called from the kernel's initialisation function, usually; task and
## handler code may create tasks too.
## @seealso{bnCreateJob, bnCreateInterruptHandler, bnSetData, bnGetData}
## @end deftypefn
