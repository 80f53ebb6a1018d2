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

#endif
