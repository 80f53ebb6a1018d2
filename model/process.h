// State that every module of the process shares. It lives in the project's
// one shared library (libbrannic_process.so, beside the modules), which each
// module links: no Octave code, no variable and no environment reaches it,
// and a child process starts without it. The dynamic linker loads it once
// per process, whichever copy of the modules' folder comes first, so the
// modules of every copy share it.
#ifndef BRANNIC_MODEL_PROCESS_H
#define BRANNIC_MODEL_PROCESS_H

extern "C" {

// The sources the library was built from (BRANNIC_SOURCES_ID): a module of
// other sources lays out the shared records differently and must not use it.
const char *brannic_process_sources(void);

// A kernel command starts calling user code (name: its module's); calls nest.
void brannic_command_enter(const char *name);
// The innermost such command has returned from its user code.
void brannic_command_leave(void);
// The innermost kernel command now calling user code, NULL when none is.
// Such a command holds its kernel until it returns.
const char *brannic_command_running(void);

// Records whose addresses outlive them in globals and in other records (a
// kernel's network interface): kernels (RTsys) and networks (RTnetwork),
// each alive from its construction to its destruction. Each gets a number
// that the process never gives again, so that whatever keeps a record
// beyond the call that found it knows it from a later record at the same
// address.
enum { BRANNIC_RECORD_KERNEL = 0, BRANNIC_RECORD_NETWORK = 1 };
typedef unsigned long long brannic_record_id;
// The new record's number; 0 when it cannot be entered (it then counts as
// dead, which is safe: its address is never used).
brannic_record_id brannic_record_made(int kind, const void *record);
void brannic_record_freed(int kind, const void *record);
// The number of the live record of that kind at that address, 0 for none.
brannic_record_id brannic_record_id_of(int kind, const void *record);

// A kernel's network interface (a Network record) and the network it is
// bound to. The kernel block tells each binding; an interface bound without
// telling is taken as bound to the network it names when it is first asked
// about, from then on.
void brannic_binding_set(const void *iface, const void *network);
// 1 when the interface is bound to the network record now at `network`: the
// very record it was bound to, still alive. 0 otherwise, and the binding is
// forgotten.
int brannic_binding_holds(const void *iface, const void *network);
// The interface record ends.
void brannic_binding_forget(const void *iface);

// Blocks, known by a handle that the process never gives twice: 1, 2, ...
double brannic_block_new_handle(void);
// A block module's instance with that handle starts (`table`: the module's
// method table, which knows it); 0 when the handle is in use or cannot be
// entered.
int brannic_block_register(double handle, const void *table);
// The instance ends; only its own module's table takes it out.
void brannic_block_unregister(double handle, const void *table);
// The table of the module whose instance has that handle; NULL for none.
const void *brannic_block_owner(double handle);

// The blocks whose methods run, innermost last: gcbh's answer.
void brannic_block_enter(double handle);
void brannic_block_leave(void);
// 1 and the innermost block's handle, or 0 when no block's method runs.
int brannic_block_current(double *handle);

// Each block's UserData, kept by handle after the block ends: a value that
// the caller made and frees (value.h). Swapping in a new one returns the
// old one (NULL for none); a value that cannot be entered comes back.
void *brannic_userdata_swap(double handle, void *value);
void *brannic_userdata(double handle);
}

#endif
