// heap_bytes: TEST TOOL ONLY, not part of the system. Bytes of the process
// heap in use, for tests of memory over long runs:
//
//   n = heap_bytes ()
#include <malloc.h>

#include "mex.h"

extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

void moduleEntry(int, mxArray *plhs[], int, const mxArray *[]) {
  double n;
  if (__sanitizer_get_current_allocated_bytes) {
    n = static_cast<double>(__sanitizer_get_current_allocated_bytes());
  } else {
    struct mallinfo2 mi = mallinfo2();
    n = static_cast<double>(mi.uordblks + mi.hblkhd);
  }
  plhs[0] = mxCreateDoubleScalar(n);
}
