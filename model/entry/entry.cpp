// The host entry of every module: a module whose records are laid out
// otherwise than the process library's never shares state with it.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "entry.h"
#include "process.h"
#include "sources_id.h"

// A test tool stands for a module built from other sources.
#ifndef BRANNIC_ENTRY_SOURCES
#define BRANNIC_ENTRY_SOURCES BRANNIC_SOURCES_ID
#endif

namespace {

bool matched = false;

[[noreturn]] void refuse() {
  Dl_info info;
  std::string where = "?";
  if (dladdr(reinterpret_cast<void *>(&brannic_process_sources), &info) && info.dli_fname) {
    char *full = realpath(info.dli_fname, nullptr);
    where = full ? full : info.dli_fname;
    free(full);
  }
  std::string text = "this module was built from other sources than the process library loaded from " + where +
                     "; start a new Octave to use it";
  mexErrMsgTxt(text.c_str());
  __builtin_unreachable();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void mexFunction(int nlhs, mxArray *plhs[], int nrhs,
                                                                    const mxArray *prhs[]) {
  if (!matched) {
    if (std::strcmp(brannic_process_sources(), BRANNIC_ENTRY_SOURCES) != 0) refuse();
    matched = true;
  }
  moduleEntry(nlhs, plhs, nrhs, prhs);
}
