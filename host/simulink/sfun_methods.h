// The methods a block module hands the block driver (sfun_host), so that the
// driver's loop runs a block's methods as plain calls instead of one Octave
// call per method. Block modules and the driver compile this header and
// simstruc.h alike; a table's address passes as the bytes of a double, as the
// networks' addresses do.
//
//   [p, hold] = module ('methods')   % the table's address and a hold on the module
//   module ('release', hold)         % lets go of that hold
//
// The driver reads nothing through p before it has found the whole table in
// a readable part of the module's own image, and then checks the tag, the
// version and the sizes of what the two share.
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

#define SFUN_METHODS_VERSION 2
#define SFUN_METHODS_TAG "brannic block\0\0"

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
  // Lets go of a hold that 'methods' gave; false for one it did not give,
  // or gave and took back.
  bool (*release)(double hold);
};

#endif
