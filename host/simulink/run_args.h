// Checks of the run's arguments (sim_blocks' texts): the block list, the stop time, the user function, the options.
#ifndef BRANNIC_RUN_ARGS_H
#define BRANNIC_RUN_ARGS_H

#include <string>
#include <vector>

#include "mex.h"

namespace sfun_host {

// A block as the list names it, before its module is asked anything.
struct ListedBlock {
  int index = 0;             // in the list, from 1
  bool named = false;        // the module's name is a text
  std::string module;
  bool validHandle = false;  // block_handle.h
  double handle = 0.0;
};

enum TraceMode { TRACE_FULL = 0, TRACE_CHANGES = 1, TRACE_NONE = 2 };

// Each check returns "" or the refusal's text.

// The blocks of a block struct (array) or of a cell array of block structs.
// The blocks of a list that is wrong are still read, to be ended.
std::string readBlockList(const mxArray *list, std::vector<ListedBlock> *blocks);

// A real number >= 0 of any numeric class, as a double.
std::string readStopTime(const mxArray *a, double *stop);

// A function handle, or [] for none (NULL).
std::string readUserFunction(const mxArray *a, const mxArray **fcn);

// How many results to ask of the user function, 1 to 3. Octave is asked
// (nargout, and for a function it cannot count, func2str and exist), so
// user code may run here.
std::string userResults(const mxArray *fcn, int *n);

// The options after the state: name and value pairs, or one options struct.
std::string readTraceMode(int n, const mxArray *const opts[], TraceMode *mode);

}  // namespace sfun_host

#endif
