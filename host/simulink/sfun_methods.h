// The methods a block module hands the block driver (sfun_host), so that the
// driver's loop runs a block's methods as plain calls instead of one Octave
// call per method. Block modules and the driver compile this header and
// simstruc.h alike; a table's address passes as the bytes of a double, as the
// networks' addresses do.
//
//   p = module ('methods')   % the table's address; the module stays loaded
//   module ('release')       % until as many releases
//
// A method runs only on a live instance that is not already running a
// method. Each returns NULL, or the text of what went wrong: the block's
// error status (the instance is gone then, terminated when it asks for it)
// or a refusal (the instance untouched). The text lives until the module's
// next call.
#ifndef BRANNIC_SFUN_METHODS_H
#define BRANNIC_SFUN_METHODS_H

#include "simstruc.h"

#define SFUN_METHODS_VERSION 1

struct SfunMethods {
  int version;
  // The instance of this module with that handle; NULL when there is none.
  SimStruct *(*find)(double handle);
  // Zero crossings at t from the inputs already in S->inputs.
  const char *(*zeroCrossings)(SimStruct *S, double t);
  // Outputs at t into S->outputs.
  const char *(*outputs)(SimStruct *S, double t);
  // Terminates the instance; it is gone afterwards.
  const char *(*terminate)(SimStruct *S);
};

#endif
