// bnSetNextSegment(segment): the segment (from 1) of the running task's or
// handler's code function that runs next.
#include <climits>

#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

void bnSetNextSegment(int segment) {
  Task *running = rtsys->running;
  if (!running) {
    errorReport("bnSetNextSegment: No running task!");
    return;
  }
  // The field counts from 0; the lowest int stays the lowest.
  running->segment = segment == INT_MIN ? INT_MIN : segment - 1;
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  if (!bindKernel()) return;
  if (nrhs != 1) {
    errorReport(
        "bnSetNextSegment: Wrong number of input arguments!\nUsage: bnSetNextSegment(segment)");
    return;
  }
  if (!scalarTest(prhs[0])) {
    errorReport("bnSetNextSegment: segment must be an integer");
    return;
  }
  bnSetNextSegment(toInt(firstValue(prhs[0])));
}
