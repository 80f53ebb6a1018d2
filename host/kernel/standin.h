// What the stand-in's files share: its kernel record, the reading of arguments, and the verbs.
#ifndef BRANNIC_HOST_KERNEL_STANDIN_H
#define BRANNIC_HOST_KERNEL_STANDIN_H

#include <string>
#include <utility>
#include <vector>

#include "mex.h"
#include "process.h"
#include "rtsys.h"
#include "task.h"

namespace standin {

// One kernel of the stand-in. Its record is known by the number the
// process gave it as well as by its address.
struct Kernel {
  int handle;
  RTsys *sys;
  brannic_record_id id;
  int triggerCapacity;  // elements of sys->sendTriggers
  std::vector<std::pair<std::string, std::string>> hookCalls;
};

// ---- kernel_standin.cpp: arguments --------------------------------------

// Raises an Octave error with a formatted text; the host puts the module's
// name in front of it.
[[noreturn]] void fail(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string text(const mxArray *a, const char *what);
double number(const mxArray *a, const char *what);
UserTask *findTask(RTsys *sys, const std::string &name);
InterruptHandler *findHandler(RTsys *sys, const std::string &name);

// ---- registry.cpp: the kernels ------------------------------------------

// The current kernel; fails when there is none.
Kernel *need();
// The current kernel, NULL when there is none; for code that must not fail.
Kernel *currentKernel();
void create(int nrhs, const mxArray *prhs[], mxArray *plhs[]);
void select(int nrhs, const mxArray *prhs[]);
void destroy(int nrhs, const mxArray *prhs[]);

// ---- block.cpp: what a kernel block does ---------------------------------

// The orderings, the priority function (when initialised) and the hooks.
void install(RTsys *sys, bool initialised);
void set(int nrhs, const mxArray *prhs[]);
void bind();

// ---- test_verbs.cpp -------------------------------------------------------

void bindHandler(int nrhs, const mxArray *prhs[]);
void handlerError(int nrhs, const mxArray *prhs[]);
void pending(int nrhs, const mxArray *prhs[]);
void enqueue(int nrhs, const mxArray *prhs[]);
void callHook(int nrhs, const mxArray *prhs[]);
void setTask(int nrhs, const mxArray *prhs[]);

// ---- state.cpp ------------------------------------------------------------

mxArray *state();

}  // namespace standin

#endif
