// The process's shared state: which kernel commands are calling user code.
#include "process.h"

#include <string>
#include <vector>

namespace {

// The running commands, innermost last. A name that cannot be kept still
// counts, as "?".
std::vector<std::string> *running() {
  static std::vector<std::string> names;
  return &names;
}
int depth = 0;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void brannic_command_enter(const char *name) {
  depth++;
  try {
    running()->emplace_back(name && *name ? name : "?");
  } catch (...) {
  }
}

__attribute__((visibility("default"))) void brannic_command_leave(void) {
  if (depth == 0) return;
  if (running()->size() == static_cast<size_t>(depth)) running()->pop_back();
  depth--;
}

__attribute__((visibility("default"))) const char *brannic_command_running(void) {
  if (depth == 0) return nullptr;
  if (running()->size() == static_cast<size_t>(depth)) return running()->back().c_str();
  return "?";
}
}
