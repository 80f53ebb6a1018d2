// State that every module of the process shares. It lives in the project's
// one shared library (libbrannic_process.so, beside the modules), which each
// module links: no Octave code, no variable and no environment reaches it,
// and a child process starts without it.
#ifndef BRANNIC_MODEL_PROCESS_H
#define BRANNIC_MODEL_PROCESS_H

extern "C" {

// A kernel command starts calling user code (name: its module's); calls nest.
void brannic_command_enter(const char *name);
// The innermost such command has returned from its user code.
void brannic_command_leave(void);
// The innermost kernel command now calling user code, NULL when none is.
// Such a command holds its kernel until it returns.
const char *brannic_command_running(void);
}

#endif
