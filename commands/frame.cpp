#include "frame.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "module.h"

RTsys *rtsys = nullptr;

bool bindKernel() {
  rtsys = getrtsys();
  return rtsys != nullptr;
}

bool stringTest(const mxArray *a) { return a && mxIsChar(a); }

bool nonEmptyStringTest(const mxArray *a) { return a && mxIsChar(a) && mxGetM(a) == 1; }

bool scalarTest(const mxArray *a) {
  return a && mxIsDouble(a) && !mxIsComplex(a) && !mxIsSparse(a) && mxGetM(a) == 1 && mxGetN(a) == 1;
}

bool doubleTest(const mxArray *a) {
  return a && mxIsDouble(a) && !mxIsSparse(a) && mxGetNumberOfElements(a) > 0;
}

// The host's mxGetString copies nothing at all when the text does not fit,
// so the characters are taken directly.
void readName(const mxArray *a, char *buf) {
  buf[0] = '\0';
  if (!a || !mxIsChar(a)) return;
  size_t n = mxGetNumberOfElements(a);
  if (n > static_cast<size_t>(NAME_LENGTH - 1)) n = NAME_LENGTH - 1;
  const mxChar *chars = mxGetChars(a);
  if (!chars) n = 0;
  for (size_t i = 0; i < n; i++) buf[i] = static_cast<char>(chars[i]);
  buf[n] = '\0';
}

double firstValue(const mxArray *a) {
  if (!a || !mxIsDouble(a) || mxGetNumberOfElements(a) == 0) return 0.0;
  return mxGetPr(a)[0];
}

int toInt(double v) {
  if (std::isnan(v)) return 0;
  double t = std::trunc(v);
  if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(t);
}

namespace {

// Puts the kernel of the running command back, also when an error unwinds.
class KeepKernel {
 public:
  KeepKernel() : saved_(rtsys) {}
  ~KeepKernel() { rtsys = saved_; }
  KeepKernel(const KeepKernel &) = delete;
  KeepKernel &operator=(const KeepKernel &) = delete;

 private:
  RTsys *saved_;
};

// The innermost command calling out, for every module of the process. It
// lives in the environment: no module reaches another's memory, and user
// code that clears variables, globals or modules leaves it alone.
const char *const RUNNING_COMMAND = "BRANNIC_RUNNING_COMMAND";

class MarkRunning {
 public:
  MarkRunning() {
    const char *old = getenv(RUNNING_COMMAND);
    hadOld_ = old != nullptr;
    if (hadOld_) old_ = old;
    const char *name = mexFunctionName();
    setenv(RUNNING_COMMAND, name && *name ? name : "?", 1);
  }
  ~MarkRunning() {
    if (hadOld_)
      setenv(RUNNING_COMMAND, old_.c_str(), 1);
    else
      unsetenv(RUNNING_COMMAND);
  }
  MarkRunning(const MarkRunning &) = delete;
  MarkRunning &operator=(const MarkRunning &) = delete;

 private:
  bool hadOld_ = false;
  std::string old_;
};

}  // namespace

const char *runningKernelCommand() {
  const char *name = getenv(RUNNING_COMMAND);
  return name && *name ? name : nullptr;
}

int callMatlab(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[], const char *name) {
  // The function may clear this very module, whose code is running and is
  // about to make records.
  keepModuleLoaded();
  KeepKernel keep;
  MarkRunning mark;
  return mexCallMATLAB(nlhs, plhs, nrhs, prhs, name);
}

bool existsInMatlab(const mxArray *arg) {
  // Both arrays are left to the host, which frees them when the call returns.
  mxArray *in = mxDuplicateArray(arg);
  mxArray *found = nullptr;
  callMatlab(1, &found, 1, &in, "exist");
  if (!found || mxGetNumberOfElements(found) == 0 || !(mxIsNumeric(found) || mxIsLogical(found)))
    return false;
  return toInt(mxGetScalar(found)) != 0;
}

// Formats into a buffer sized for the text and passes it on. Should the
// buffer not be had, the text is cut to what fits on the stack.
static void formatted(void (*out)(const char *), const char *fmt, va_list ap) {
  char small[512];
  va_list again;
  va_copy(again, ap);
  int len = vsnprintf(small, sizeof small, fmt, ap);
  if (len < 0) {
    va_end(again);
    return;
  }
  if (static_cast<size_t>(len) < sizeof small) {
    va_end(again);
    out(small);
    return;
  }
  char *big = static_cast<char *>(malloc(static_cast<size_t>(len) + 1));
  if (!big) {
    va_end(again);
    out(small);
    return;
  }
  vsnprintf(big, static_cast<size_t>(len) + 1, fmt, again);
  va_end(again);
  out(big);
  free(big);
}

void errorReport(const char *msg) {
  if (rtsys) rtsys->error = true;
  mexPrintf("??? %s\n\n", msg);
}

void errorReportf(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  formatted(errorReport, fmt, ap);
  va_end(ap);
}

void notice(const char *msg) { mexPrintf("%s", msg); }

void noticef(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  formatted(notice, fmt, ap);
  va_end(ap);
}

void outOfMemory(const char *command) { errorReportf("%s: Out of memory!", command); }

void keepModuleLoaded() {
  static bool locked = false;
  if (!locked) {
    mexLock();
    pinModule();
    locked = true;
  }
}
