// The process's shared state: which kernel commands are calling user code,
// and which records are alive.
#include "process.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The running commands, innermost last. A name that cannot be kept still
// counts, as "?".
std::vector<std::string> *running() {
  static std::vector<std::string> names;
  return &names;
}
int depth = 0;

// Never destroyed: records may end after the process's statics.
std::set<std::pair<int, const void *>> *alive() {
  static auto *records = new std::set<std::pair<int, const void *>>();
  return records;
}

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

__attribute__((visibility("default"))) void brannic_record_made(int kind, const void *record) {
  // A record that cannot be entered counts as dead: its address is then
  // never used, which is safe.
  try {
    alive()->insert(std::make_pair(kind, record));
  } catch (...) {
  }
}

__attribute__((visibility("default"))) void brannic_record_freed(int kind, const void *record) {
  alive()->erase(std::make_pair(kind, record));
}

__attribute__((visibility("default"))) int brannic_record_alive(int kind, const void *record) {
  return record && alive()->count(std::make_pair(kind, record)) ? 1 : 0;
}
}
