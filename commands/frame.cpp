#include "frame.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "text.h"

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

bool existsInMatlab(const mxArray *arg) {
  // Both arrays are left to the host, which frees them when the call returns.
  mxArray *in = mxDuplicateArray(arg);
  mxArray *found = nullptr;
  callOctave(1, &found, 1, &in, "exist");
  if (!found || mxGetNumberOfElements(found) == 0 || !(mxIsNumeric(found) || mxIsLogical(found)))
    return false;
  return toInt(mxGetScalar(found)) != 0;
}

// Formats into a string sized for the text and passes it on. Should the room
// not be had, the text is cut to what fits on the stack.
static void formatted(void (*out)(const char *), const char *fmt, va_list ap) {
  va_list again;
  va_copy(again, ap);
  bool done = false;
  try {
    std::string text = formatTextV(fmt, ap);
    out(text.c_str());
    done = true;
  } catch (const std::bad_alloc &) {
  }
  if (!done) {
    char small[512];
    vsnprintf(small, sizeof small, fmt, again);
    out(small);
  }
  va_end(again);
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
