// bnCallBlockSystem(nbrOutp, inpVec, blockname): one step of a discrete
// block system from task or handler code. Each call simulates the system
// from time 0 to 1 with step 1, starting from the state the previous call
// of this task left, and returns its outputs at time 0; the state at time 1
// is kept for the next call, per task and block system.
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "audit.h"
#include "value.h"
#include "frame.h"
#include "kernel.h"
#include "memory.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

namespace {

// A result of "sim" that can be read as a matrix of doubles.
bool readable(const mxArray *a) { return a && mxIsDouble(a) && !mxIsSparse(a) && mxGetPr(a); }

// The options of a new Blockdata, made by "simset".
mxArray *makeOptions() {
  mxArray *args[8] = {mxCreateString("Solver"),        mxCreateString("FixedStepDiscrete"),
                      mxCreateString("FixedStep"),     mxCreateDoubleScalar(1.0),
                      mxCreateString("MaxDataPoints"), mxCreateDoubleScalar(2.0),
                      mxCreateString("OutputVariables"), mxCreateString("xy")};
  mxArray *result = nullptr;
  callOctave(1, &result, 8, args, "simset");
  for (mxArray *a : args) mxDestroyArray(a);
  mxArray *options = nullptr;
  if (result) {
    options = keepValue(result);
    mxDestroyArray(result);
  } else {
    // Kept as given: an empty value in place of the options.
    mxArray *empty = mxCreateDoubleMatrix(0, 0, mxREAL);
    options = keepValue(empty);
    mxDestroyArray(empty);
  }
  return options;
}

// The state at time 1 (second row of the state result) becomes the options'
// "InitialState". A result without a second row leaves the state as it was.
void keepState(mxArray *options, const mxArray *state) {
  if (!mxIsStruct(options) || mxGetNumberOfElements(options) != 1) return;
  if (!state || !mxIsDouble(state) || mxIsSparse(state) || mxGetM(state) < 2) return;
  size_t rows = mxGetM(state), cols = mxGetN(state);
  mxArray *next = mxCreateDoubleMatrix(1, cols, mxREAL);
  if (cols > 0) {
    const double *x = mxGetPr(state);
    double *row = mxGetPr(next);
    for (size_t c = 0; c < cols; c++) row[c] = x[1 + c * rows];
  }
  int field = mxGetFieldNumber(options, "InitialState");
  if (field < 0) field = mxAddField(options, "InitialState");
  if (field < 0) {
    mxDestroyArray(next);
    return;
  }
  mxArray *old = mxGetFieldByNumber(options, 0, field);
  mxSetFieldByNumber(options, 0, field, next);
  // Last: the state that simset gave may be a handle object, whose delete
  // method is user code.
  if (old) mxDestroyArray(old);
}

Blockdata *findBlockdata(Task *task, const char *blockName) {
  DataNode *node = getNode(blockName, task->blockList);
  return node ? static_cast<Blockdata *>(node->data) : nullptr;
}

}  // namespace

// The output buffer comes zeroed: only the outputs the system gives are
// written, so a failure leaves all zeros and unused entries stay untouched.
// "exist", "simset" and "sim" run user code, which may call this command
// again, also for this very task and system.
void bnCallBlockSystem(int nbrOutp, double *outp, int nbrInp, double *inp, char *blockName) {
  mxArray *name = mxCreateString(blockName);
  mxArray *found = nullptr;
  callOctave(1, &found, 1, &name, "exist");
  mxDestroyArray(name);
  bool present = found && mxGetNumberOfElements(found) > 0 &&
                 (mxIsNumeric(found) || mxIsLogical(found)) && toInt(mxGetScalar(found)) != 0;
  // The result is left to the host, which frees it when the command returns:
  // a handle object's delete method would run user code here, unmarked.
  if (!present) {
    errorReport("bnCallBlockSystem: Simulink block not in path!");
    return;
  }

  Task *task = rtsys->running;
  if (!task) {
    errorReport("bnCallBlockSystem: No running task!");
    return;
  }
  Blockdata *bd = findBlockdata(task, blockName);
  if (!bd) {
    keepImageForGood();
    // Owned here until it is in the list: "simset" may raise an error.
    std::unique_ptr<Blockdata> fresh(new Blockdata(blockName));
    fresh->options = makeOptions();
    // A call from inside "simset" may have made this system's record by now;
    // that one stands, and one name keeps one record.
    bd = findBlockdata(task, blockName);
    if (!bd) {
      DataNode *dn = new DataNode(fresh.get(), fresh->blockName);
      task->blockList->appendNode(dn);
      bd = fresh.release();
    }
  }

  mxArray *args[4];
  args[0] = mxCreateString(blockName);
  args[1] = mxCreateDoubleScalar(1.0);
  args[2] = bd->options;
  args[3] = mxCreateDoubleMatrix(1, static_cast<size_t>(nbrInp) + 1, mxREAL);
  double *ut = mxGetPr(args[3]);
  ut[0] = 0.0;
  for (int i = 0; i < nbrInp; i++) ut[i + 1] = inp[i];
  mxArray *results[3] = {nullptr, nullptr, nullptr};
  int status = callOctave(3, results, 4, args, "sim");
  mxDestroyArray(args[0]);
  mxDestroyArray(args[1]);
  mxDestroyArray(args[3]);

  if (status != 0) {
    errorReport("bnCallBlockSystem: Simulation failed!");
  } else {
    keepState(bd->options, results[1]);
    // Outputs the system does not have stay 0.0.
    const mxArray *y = results[2];
    if (readable(y) && mxGetM(y) >= 1) {
      size_t rows = mxGetM(y), cols = mxGetN(y);
      const double *v = mxGetPr(y);
      for (int j = 0; j < nbrOutp && static_cast<size_t>(j) < cols; j++) outp[j] = v[j * rows];
    }
  }
  for (mxArray *r : results)
    if (r) mxDestroyArray(r);
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 3) {
      errorReport(
          "bnCallBlockSystem: Wrong number of input arguments!\n"
          "Usage: bnCallBlockSystem(nbrOutp, inpVec, blockname)");
      return;
    }
    if (!scalarTest(prhs[0])) {
      errorReport("bnCallBlockSystem: nbrOutp must be a number");
      return;
    }
    // Any size, the empty input vector included.
    if (!mxIsDouble(prhs[1]) || mxIsSparse(prhs[1])) {
      errorReport("bnCallBlockSystem: inpVec must contain numbers");
      return;
    }
    if (!nonEmptyStringTest(prhs[2])) {
      errorReport("bnCallBlockSystem: blockname must be a non-empty string");
      return;
    }
    // The sizes are settled before anything is asked of the kernel or the
    // host: an output count beyond the int range, inputs that the input row
    // (one more element) cannot count, or rows that do not fit end here. The
    // host writes the result row twice: into the array made here and into
    // the value it keeps; the input row is made once per step.
    double wanted = firstValue(prhs[0]);
    size_t n = mxGetNumberOfElements(prhs[1]);
    if (beyondIntRange(wanted) || n > static_cast<size_t>(INT_MAX - 1)) {
      outOfMemory("bnCallBlockSystem");
      return;
    }
    // A negative count gives no outputs.
    int nbrOutp = toInt(wanted);
    if (nbrOutp < 0) nbrOutp = 0;
    const uint64_t count = static_cast<uint64_t>(nbrOutp);
    const uint64_t rowBytes = (2 * count + static_cast<uint64_t>(n) + 1) * sizeof(double);
    if (!affordable(rowBytes, 1)) {
      outOfMemory("bnCallBlockSystem");
      return;
    }
    std::unique_ptr<double, void (*)(void *)> outp(zeroedArray<double>(count), releaseZeroed);
    if (!outp) {
      outOfMemory("bnCallBlockSystem");
      return;
    }
    double *inp = n > 0 ? mxGetPr(prhs[1]) : nullptr;
    char blockName[NAME_LENGTH];
    readName(prhs[2], blockName);

    bnCallBlockSystem(nbrOutp, outp.get(), static_cast<int>(n), inp, blockName);

    plhs[0] = mxCreateDoubleMatrix(1, static_cast<size_t>(nbrOutp), mxREAL);
    if (nbrOutp > 0) memcpy(mxGetPr(plhs[0]), outp.get(), count * sizeof(double));
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCallBlockSystem");
  }
}
