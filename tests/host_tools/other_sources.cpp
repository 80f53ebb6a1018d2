// other_sources: TEST TOOL ONLY, not part of the system. A module whose host
// entry was built from other sources than the process library: its first
// call must be refused before any of its own code runs.
#include <cstdlib>

#include "entry.h"

void moduleEntry(int, mxArray *[], int, const mxArray *[]) { abort(); }
