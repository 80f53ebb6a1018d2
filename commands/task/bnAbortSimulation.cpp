// bnAbortSimulation: asks the kernel block to stop the simulation, silently.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"

void bnAbortSimulation() { rtsys->error = true; }

// The arguments are not looked at.
void moduleEntry(int, mxArray *[], int, const mxArray *[]) {
  if (!bindKernel()) return;
  bnAbortSimulation();
}
