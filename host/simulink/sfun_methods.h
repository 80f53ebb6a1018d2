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
#ifndef BRANNIC_SFUN_METHODS_H
#define BRANNIC_SFUN_METHODS_H

#include <cstdint>

#include "simstruc.h"

#define SFUN_METHODS_VERSION 3
#define SFUN_METHODS_TAG "brannic block\0\0"
#define SFUN_METHODS_SYMBOL "brannic_block_methods"

struct SfunMethods {
  char tag[16];                // SFUN_METHODS_TAG
  uint32_t version;            // SFUN_METHODS_VERSION
  uint32_t tableSize;          // sizeof (SfunMethods)
  uint32_t simStructSize;      // sizeof (SimStruct)
  uint32_t maxPorts;           // BRANNIC_MAX_PORTS
  // The instance of this module with that handle; NULL when there is none
  // (also for a value that is no handle).
  SimStruct *(*find)(double handle);
  // Zero crossings at t from the inputs already in S->inputs.
  const char *(*zeroCrossings)(SimStruct *S, double t);
  // Outputs at t into S->outputs.
  const char *(*outputs)(SimStruct *S, double t);
  // Terminates the instance; it is gone afterwards.
  const char *(*terminate)(SimStruct *S);
};

#endif
