// What the interpreter is running, for the stand-in kernel. Kept apart from
// the MEX sources: the interpreter's headers and mex.h do not mix.
#ifndef BRANNIC_HOST_KERNEL_CALL_STACK_PROBE_H
#define BRANNIC_HOST_KERNEL_CALL_STACK_PROBE_H

#include <string>

// The innermost kernel command on the interpreter's call stack, "" when none
// runs. Kernel commands are the compiled bn* modules but the two kernel-less
// commands (bnSendMsg2, bnGetMsg2) and the two network blocks. A command
// holds the kernel it bound at its start until it returns, while user code
// that it calls (the "exist" of a code function, a block system's "simset"
// and "sim") may come back to the stand-in.
std::string runningKernelCommand();

#endif
