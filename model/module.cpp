#include "module.h"

#include <dlfcn.h>

namespace {

// This function's address lies in the image of the module it was linked into.
const char *ownImagePath() {
  Dl_info info;
  if (!dladdr(reinterpret_cast<void *>(&ownImagePath), &info)) return nullptr;
  return info.dli_fname;
}

}  // namespace

void *referenceImage(const char *path) { return path ? dlopen(path, RTLD_LAZY | RTLD_NOLOAD) : nullptr; }

void *referenceOwnImage() { return referenceImage(ownImagePath()); }

void dropImageReference(void *ref) {
  if (ref) dlclose(ref);
}

bool keepImageForGood() {
  static void *kept = nullptr;
  if (!kept) kept = referenceOwnImage();
  return kept != nullptr;
}
