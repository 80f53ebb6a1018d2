// What both network blocks share: reading dialog values, and publishing a
// network in its global and the block's UserData.
#ifndef BRANNIC_NETWORK_NETBLOCK_H
#define BRANNIC_NETWORK_NETBLOCK_H

#include <cstdint>
#include <string>

#include "mex.h"
#include "network.h"

namespace netblock {

// A real, non-sparse 1-by-1 double.
bool isScalar(const mxArray *p);
// A non-sparse double array of any size.
bool isDoubleArray(const mxArray *p);
// Truncation toward zero; false for NaN, infinite or out-of-range values,
// which then fail the check of the parameter they were meant for.
bool truncInt(double v, int *out);
// A scalar integer parameter; `fallback` when it cannot be read as one.
int readInt(const mxArray *p, int fallback);
// A scalar parameter's value; `fallback` when it is not a scalar.
double readDouble(const mxArray *p, double fallback);

// The status of a set-up whose network cannot be had.
extern const char *const OUT_OF_MEMORY;

// A size parameter (node count, switch memory) whose value lies above the
// int range, +Inf included: no such network can be had.
bool sizeBeyondRange(const mxArray *p);

// Bytes that set-up makes per node: `arrays` per-node doubles of the network,
// the node's entry in the node array, its record with its five queues, and
// `levels` doubles of its own (the wireless signal levels). Counted before
// anything is made, so that a node count that cannot fit ends set-up at once.
uint64_t nodeBytes(int arrays, uint64_t levels);

// Writes the network's address into the block's UserData ("%p") and into the
// global _nwsys_<networkNbr>, replacing one of that name.
void publish(RTnetwork *nw);
// Takes the network's address out of its global _nwsys_<n> when this module
// published it, without running user code; returns the global's name ("" for
// none) for removeGlobal (model/publish.h), which ends a termination.
std::string unpublish(RTnetwork *nw);

// Destroys the nodes set-up made, every frame still queued with its MATLAB
// value, the queues, the signal levels, and the node array; `nodes` is NULL
// afterwards. The node array and the signal levels are zeroed room
// (model/memory.h), as are the network's per-node arrays.
void destroyNodes(RTnetwork *nw);

}  // namespace netblock

#endif
