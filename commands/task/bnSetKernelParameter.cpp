// bnSetKernelParameter(parameter, value): stores a kernel parameter for the
// kernel block ("energyconsumption" or "cpuscaling").
#include <cstring>

#include "frame.h"
#include "mex.h"
#include "rtsys.h"

// Stores a number in one of two kernel fields chosen by parameter name; moduleEntry checks the
// argument count and both types before passing on the name and the value's first element.
void bnSetKernelParameter(char *parameter, double value) {
  // The match is exact and case-sensitive: "CpuScaling" falls through to the last branch, which
  // gives a notice, not an error, and stores nothing.
  if (strcmp(parameter, "energyconsumption") == 0)
    rtsys->energyConsumption = value;
  else if (strcmp(parameter, "cpuscaling") == 0)
    rtsys->cpuScaling = value;
  else
    noticef("Configuration of parameter %s is not implemented\n", parameter);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  if (!bindKernel()) return;
  if (nrhs != 2) {
    errorReport(
        "bnSetKernelParameter: Wrong number of input arguments!\n"
        "Usage: bnSetKernelParameter(parameter, value)");
    return;
  }
  if (!stringTest(prhs[0])) {
    errorReport("bnSetKernelParameter: parameter name must be a string");
    return;
  }
  char parameter[NAME_LENGTH];
  readName(prhs[0], parameter);
  if (!doubleTest(prhs[1])) {
    errorReport("bnSetKernelParameter: value must be a double");
    return;
  }
  bnSetKernelParameter(parameter, firstValue(prhs[1]));
}
