// Sizes that an argument or a dialog value asks for. Such a request is
// checked before anything is allocated: memory that will be written must fit
// the machine, or the request ends in the caller's out-of-memory report.
#ifndef BRANNIC_MODEL_MEMORY_H
#define BRANNIC_MODEL_MEMORY_H

#include <cstdint>

// Bytes of physical memory of this machine.
uint64_t physicalMemoryBytes();

// Whether count elements of size bytes each can be had: the product does not
// overflow and fits the machine's physical memory.
bool affordable(uint64_t count, uint64_t size);

// Whether a number given for a size lies above what an int field holds
// (+Inf included): no such size can be had. NaN and values below the range
// are no sizes at all; the caller's own check of the value refuses them.
bool beyondIntRange(double v);

// Zeroed room for count elements of size bytes, or NULL when it cannot be
// had (not affordable, or the allocation failed). The pages are not touched
// here, so entries that are never written cost no memory. Release it with
// releaseZeroed. Zero elements still give a valid, distinct pointer.
void *allocateZeroed(uint64_t count, uint64_t size);
void releaseZeroed(void *p);

template <typename T>
T *zeroedArray(uint64_t count) {
  return static_cast<T *>(allocateZeroed(count, sizeof(T)));
}

#endif
