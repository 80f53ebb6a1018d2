// bnAttachWCETHandler(taskname, handlername): makes an unbound interrupt
// handler the task's budget-overrun handler and gives it a timer of its
// own, which the kernel arms and disarms while the task's jobs run.
#include "overrun.h"

void bnAttachWCETHandler(char *taskname, char *handlername) {
  attachOverrunHandler("bnAttachWCETHandler", taskname, handlername, &UserTask::wcetHandler);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  attachOverrunEntry("bnAttachWCETHandler", bnAttachWCETHandler, nrhs, prhs);
}
