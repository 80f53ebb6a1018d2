// bnAttachDLHandler(taskname, handlername): makes an unbound interrupt
// handler the task's deadline-overrun handler and gives it a timer of its
// own, which the kernel arms and disarms while the task's jobs run.
#include "overrun.h"

void bnAttachDLHandler(char *taskname, char *handlername) {
  attachOverrunHandler("bnAttachDLHandler", taskname, handlername, &UserTask::dlHandler);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  attachOverrunEntry("bnAttachDLHandler", bnAttachDLHandler, nrhs, prhs);
}
