#include "memory.h"

#include <unistd.h>

uint64_t physicalMemoryBytes() {
  static uint64_t bytes = 0;
  if (bytes == 0) {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    bytes = pages > 0 && pageSize > 0 ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize)
                                      : UINT64_MAX;
  }
  return bytes;
}

bool affordable(uint64_t count, uint64_t size) {
  if (size != 0 && count > UINT64_MAX / size) return false;
  return count * size <= physicalMemoryBytes();
}
