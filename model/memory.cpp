/*
 * Bounds memory requests by overflow and physical memory before calloc sees them.
 */
#include "memory.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <unistd.h>

uint64_t physicalMemoryBytes() {
  static uint64_t bytes = 0;
  if (bytes == 0) {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    // If the system gives no answer, the limit becomes the largest value, leaving only the
    // overflow test in force.
    bytes = pages > 0 && pageSize > 0 ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize)
                                      : UINT64_MAX;
  }
  return bytes;
}

bool affordable(uint64_t count, uint64_t size) {
  if (size != 0 && count > UINT64_MAX / size) return false;
  return count * size <= physicalMemoryBytes();
}

// Truncation comes first, so 2147483647.5 still counts as INT_MAX and passes, while 2147483648 is
// beyond.
bool beyondIntRange(double v) { return std::trunc(v) > static_cast<double>(INT_MAX); }

void *allocateZeroed(uint64_t count, uint64_t size) {
  if (!affordable(count, size) || count > SIZE_MAX || size > SIZE_MAX) return nullptr;
  // calloc takes fresh pages from the system as they are, already zero.
  return std::calloc(count ? static_cast<size_t>(count) : 1, size ? static_cast<size_t>(size) : 1);
}

void releaseZeroed(void *p) { std::free(p); }
