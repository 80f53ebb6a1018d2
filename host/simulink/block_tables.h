// Finding a block module's method table in its loaded images, and trusting it, without running any of its code.
#ifndef BRANNIC_BLOCK_TABLES_H
#define BRANNIC_BLOCK_TABLES_H

#include <string>
#include <vector>

#include "sfun_methods.h"

namespace sfun_host {

// A table found in one loaded image of the module.
struct FoundTable {
  std::string path;  // the image's file, as the dynamic linker loaded it
  const SfunMethods *methods;
};

// The tables of this driver that the loaded images whose file is named
// <module>.mex export, in the order the images were loaded; "" or, when
// there is none, why: "not a block module" (no such image, none exports a
// table with the tag) or "its module was built for another driver" (a
// tagged table whose version or sizes differ).
std::string findTables(const std::string &module, std::vector<FoundTable> *found);

// A reference to the image at `path` (model/module.h), taken only when the
// image loaded there still contains `methods`; NULL otherwise.
void *referenceTableImage(const FoundTable &t);

// Of the tables found, the one whose module has a live block of that handle
// (the process library knows which); NULL when none has.
const FoundTable *ownerAmong(const std::vector<FoundTable> &found, double handle);

// The table, among those of the loaded images of <module>, of the module
// whose block has that handle, with a reference to its image in *ref; NULL
// when no such image is loaded or none has a live block of that handle.
const SfunMethods *ownerTable(const std::string &module, double handle, void **ref);

}  // namespace sfun_host

#endif
