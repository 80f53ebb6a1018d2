// The process's shared state: which kernel commands are calling user code,
// which records are alive and under which numbers, the interfaces' bindings,
// and the blocks with their handles and UserData.
#include "process.h"
#include "sources_id.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#define BRANNIC_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Every container is made once and never destroyed: records and blocks may
// end after the process's statics.
template <typename T>
T &shared() {
  static T *t = new T();
  return *t;
}

// The running commands, innermost last. A name that cannot be kept still
// counts, as "?".
std::vector<std::string> &running() { return shared<std::vector<std::string>>(); }
int depth = 0;

typedef std::pair<int, const void *> RecordKey;
std::map<RecordKey, brannic_record_id> &records() { return shared<std::map<RecordKey, brannic_record_id>>(); }
brannic_record_id lastRecord = 0;

struct Binding {
  const void *network;
  brannic_record_id id;
};
std::map<const void *, Binding> &bindings() { return shared<std::map<const void *, Binding>>(); }

// NaN would compare equal to every key of a map ordered by <.
bool isKey(double h) { return h == h; }

double lastHandle = 0.0;
std::map<double, const void *> &blocks() { return shared<std::map<double, const void *>>(); }
std::vector<double> &current() { return shared<std::vector<double>>(); }
std::map<double, void *> &userData() { return shared<std::map<double, void *>>(); }

}  // namespace

BRANNIC_EXPORT const char *brannic_process_sources(void) { return BRANNIC_SOURCES_ID; }

BRANNIC_EXPORT void brannic_command_enter(const char *name) {
  depth++;
  try {
    running().emplace_back(name && *name ? name : "?");
  } catch (...) {
  }
}

BRANNIC_EXPORT void brannic_command_leave(void) {
  if (depth == 0) return;
  if (running().size() == static_cast<size_t>(depth)) running().pop_back();
  depth--;
}

BRANNIC_EXPORT const char *brannic_command_running(void) {
  if (depth == 0) return nullptr;
  if (running().size() == static_cast<size_t>(depth)) return running().back().c_str();
  return "?";
}

BRANNIC_EXPORT brannic_record_id brannic_record_made(int kind, const void *record) {
  if (!record) return 0;
  brannic_record_id id = ++lastRecord;
  try {
    records()[RecordKey(kind, record)] = id;
  } catch (...) {
    return 0;
  }
  return id;
}

BRANNIC_EXPORT void brannic_record_freed(int kind, const void *record) { records().erase(RecordKey(kind, record)); }

BRANNIC_EXPORT brannic_record_id brannic_record_id_of(int kind, const void *record) {
  if (!record) return 0;
  auto it = records().find(RecordKey(kind, record));
  return it == records().end() ? 0 : it->second;
}

BRANNIC_EXPORT void brannic_binding_set(const void *iface, const void *network) {
  if (!iface) return;
  brannic_record_id id = brannic_record_id_of(BRANNIC_RECORD_NETWORK, network);
  if (!id) {
    bindings().erase(iface);
    return;
  }
  try {
    bindings()[iface] = Binding{network, id};
  } catch (...) {
    // Not entered: the interface is taken as bound when first asked about.
    bindings().erase(iface);
  }
}

BRANNIC_EXPORT int brannic_binding_holds(const void *iface, const void *network) {
  brannic_record_id id = brannic_record_id_of(BRANNIC_RECORD_NETWORK, network);
  auto it = bindings().find(iface);
  if (!id) {
    if (it != bindings().end()) bindings().erase(it);
    return 0;
  }
  if (it == bindings().end() || it->second.network != network) {
    brannic_binding_set(iface, network);
    return 1;
  }
  if (it->second.id == id) return 1;
  bindings().erase(it);
  return 0;
}

BRANNIC_EXPORT void brannic_binding_forget(const void *iface) { bindings().erase(iface); }

BRANNIC_EXPORT double brannic_block_new_handle(void) {
  // A handle that a caller chose for a start of its own is taken already.
  do {
    lastHandle += 1.0;
  } while (blocks().count(lastHandle) || userData().count(lastHandle));
  return lastHandle;
}

BRANNIC_EXPORT int brannic_block_register(double handle, const void *table) {
  if (!table || !isKey(handle) || blocks().count(handle)) return 0;
  try {
    blocks()[handle] = table;
  } catch (...) {
    return 0;
  }
  return 1;
}

BRANNIC_EXPORT void brannic_block_unregister(double handle, const void *table) {
  if (!isKey(handle)) return;
  auto it = blocks().find(handle);
  if (it != blocks().end() && it->second == table) blocks().erase(it);
}

BRANNIC_EXPORT const void *brannic_block_owner(double handle) {
  if (!isKey(handle)) return nullptr;
  auto it = blocks().find(handle);
  return it == blocks().end() ? nullptr : it->second;
}

// A block whose entry could not be kept still leaves: the depth tells.
namespace {
int blockDepth = 0;
}

BRANNIC_EXPORT void brannic_block_enter(double handle) {
  blockDepth++;
  try {
    current().push_back(handle);
  } catch (...) {
  }
}

BRANNIC_EXPORT void brannic_block_leave(void) {
  if (blockDepth == 0) return;
  if (current().size() == static_cast<size_t>(blockDepth)) current().pop_back();
  blockDepth--;
}

BRANNIC_EXPORT int brannic_block_current(double *handle) {
  if (blockDepth == 0 || current().size() != static_cast<size_t>(blockDepth)) return 0;
  *handle = current().back();
  return 1;
}

BRANNIC_EXPORT void *brannic_userdata_swap(double handle, void *value) {
  if (!isKey(handle)) return value;
  auto it = userData().find(handle);
  if (it == userData().end()) {
    if (!value) return nullptr;
    try {
      userData()[handle] = value;
    } catch (...) {
      return value;
    }
    return nullptr;
  }
  void *old = it->second;
  if (value)
    it->second = value;
  else
    userData().erase(it);
  return old;
}

BRANNIC_EXPORT void *brannic_userdata(double handle) {
  if (!isKey(handle)) return nullptr;
  auto it = userData().find(handle);
  return it == userData().end() ? nullptr : it->second;
}
