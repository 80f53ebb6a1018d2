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

// Records whose addresses outlive them in globals and in other records (a
// kernel's network interface): kernels (RTsys) and networks (RTnetwork),
// each alive from its construction to its destruction. An address is used
// only while its record is alive.
enum { BRANNIC_RECORD_KERNEL = 0, BRANNIC_RECORD_NETWORK = 1 };
void brannic_record_made(int kind, const void *record);
void brannic_record_freed(int kind, const void *record);
// 1 when the record of that kind at that address is alive, 0 otherwise.
int brannic_record_alive(int kind, const void *record);
}

#endif
