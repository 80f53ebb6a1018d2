// What both network blocks share: reading dialog values, and publishing a
// network in its global and the block's UserData.
#ifndef BRANNIC_NETWORK_NETBLOCK_H
#define BRANNIC_NETWORK_NETBLOCK_H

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

// Writes the network's address into the block's UserData ("%p") and into the
// global _nwsys_<networkNbr>, replacing one of that name.
void publish(RTnetwork *nw);
// Removes the global, but only for a network this module published.
void unpublish(RTnetwork *nw);

// Destroys the nodes set-up made, every frame still queued with its MATLAB
// value, the queues, and the node array; `nodes` is NULL afterwards.
void destroyNodes(RTnetwork *nw);

}  // namespace netblock

#endif
