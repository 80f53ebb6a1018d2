// task_cprobe: the C-data side of a task for the tests of bnGetData and
// bnSetData. It is built with bnGetData's source, whose C-level form it calls.
//
//   task_cprobe('cdata', taskname)    the task becomes one made with C data:
//                                     its data pointer is set to a marker and
//                                     its MATLAB data is dropped
//   r = task_cprobe('getdata', name)  the C-level bnGetData: 1 for the
//                                     marker, 0 for NULL
#define moduleEntry bnGetDataHostEntry
#include "task/bnGetData.cpp"
#undef moduleEntry

#include <string>

namespace {

int marker;

UserTask *task(const mxArray *a) {
  char name[NAME_LENGTH];
  readName(a, name);
  DataNode *node = getNode(name, rtsys->taskList);
  if (!node) mexErrMsgTxt("task_cprobe: no such task");
  return static_cast<UserTask *>(node->data);
}

}  // namespace

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nrhs != 2 || !mxIsChar(prhs[0]) || !mxIsChar(prhs[1])) mexErrMsgTxt("task_cprobe: verb, name");
  if (!bindKernel()) mexErrMsgTxt("task_cprobe: no kernel");
  char verb[NAME_LENGTH];
  readName(prhs[0], verb);
  std::string v(verb);
  if (v == "cdata") {
    UserTask *t = task(prhs[1]);
    dropValue(t->dataMATLAB);
    t->dataMATLAB = nullptr;
    t->data = &marker;
  } else if (v == "getdata") {
    char name[NAME_LENGTH];
    readName(prhs[1], name);
    void *p = bnGetData(name);
    plhs[0] = mxCreateDoubleScalar(p == &marker ? 1.0 : p ? -1.0 : 0.0);
  } else {
    mexErrMsgTxt("task_cprobe: unknown verb");
  }
}
