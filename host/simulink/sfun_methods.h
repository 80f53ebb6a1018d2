// The method table that a block module exports for the block driver (sfun_host).
//
// Each block module exports it as the data symbol brannic_block_methods
// (and mexFunction, nothing else: cmake/block.map), so that the driver's
// loop runs a block's methods as plain calls instead of one Octave call per
// method. The driver finds the table in the module's loaded image through
// the image's own dynamic symbol table, which runs none of the module's
// code, and takes it only as a defined object of this size, aligned, lying
// in a readable segment of that image, whose tag, version and sizes match
// what the two compiled alike (this header and simstruc.h).
//
// A method runs only on a live instance that is not already running a
// method. Each returns NULL, or the text of what went wrong: the block's
// error status (the instance is gone then, terminated when it asks for it)
// or a refusal (the instance untouched). The text lives until the module's
// next call.
//
// A block module registers each instance's handle with its table in the
// process library (model/process.h), so that the driver reaches a block
// through the very image that started it, whichever copy of the module
// Octave would find by name.
#ifndef BRANNIC_SFUN_METHODS_H
#define BRANNIC_SFUN_METHODS_H

#include <cstdint>

#include "simstruc.h"

#include "sources_id.h"

#define SFUN_METHODS_VERSION 4
#define SFUN_METHODS_TAG "brannic block\0\0"
#define SFUN_METHODS_SYMBOL "brannic_block_methods"

struct SfunMethods {
  char tag[16];                // SFUN_METHODS_TAG
  uint32_t version;            // SFUN_METHODS_VERSION
  uint32_t tableSize;          // sizeof (SfunMethods)
  uint32_t simStructSize;      // sizeof (SimStruct)
  uint32_t maxPorts;           // BRANNIC_MAX_PORTS
  char sources[32];            // BRANNIC_SOURCES_ID, zero-filled
  // The instance of this module with that handle; NULL when there is none
  // (also for a value that is no handle).
  SimStruct *(*find)(double handle);
  // Zero crossings at t from the inputs already in S->inputs.
  const char *(*zeroCrossings)(SimStruct *S, double t);
  // Outputs at t into S->outputs.
  const char *(*outputs)(SimStruct *S, double t);
  // Terminates the instance; it is gone afterwards.
  const char *(*terminate)(SimStruct *S);
  // The module's own call (verb, handle, args...), as its host entry takes
  // it, with the outputs into plhs; NULL, or the text of a refusal without
  // the module's name, which the caller raises.
  const char *(*call)(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);
};

#endif
