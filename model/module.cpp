#include "module.h"

#include <dlfcn.h>

namespace {

// This function's address lies in the image of the module it was linked into.
const char *imagePath() {
  Dl_info info;
  if (!dladdr(reinterpret_cast<void *>(&imagePath), &info)) return nullptr;
  return info.dli_fname;
}

}  // namespace

bool pinModule() {
  static bool pinned = false;
  if (pinned) return true;
  const char *path = imagePath();
  // A reference that is never given back and keeps the image mapped after
  // the host closes its own.
  pinned = path && dlopen(path, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE) != nullptr;
  return pinned;
}

void *holdModuleImage() {
  const char *path = imagePath();
  return path ? dlopen(path, RTLD_LAZY | RTLD_NOLOAD) : nullptr;
}

void releaseModuleImage(void *ref) {
  if (ref) dlclose(ref);
}
