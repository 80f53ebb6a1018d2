// The command frame that every command module compiles.
//
// A kernel command's mexFunction follows one shape:
//
//   1. if (!bindKernel()) return;      // rtsys = getrtsys(); the notice is printed
//   2. the argument count              // errorReport(usage) and return
//   3. each argument in order          // stringTest, nonEmptyStringTest,
//                                      // scalarTest or doubleTest; on failure
//                                      // errorReport(that argument's message)
//   4. plain values: readName into a char[NAME_LENGTH] buffer, firstValue,
//      toInt where an integer is meant; then the worker, which reaches the
//      kernel through rtsys and reports its own failures
//   5. the outputs
//
// No C++ exception may leave mexFunction: catch std::bad_alloc there (and
// only that, so that errors raised by MATLAB functions called through
// mexCallMATLAB go on to the host) and report it with outOfMemory.
#ifndef BRANNIC_COMMANDS_FRAME_H
#define BRANNIC_COMMANDS_FRAME_H

#include "mex.h"
#include "rtsys.h"

// The kernel of the current call, set by bindKernel; NULL when there is none.
extern RTsys *rtsys;

// Size of a name buffer: a name is read as at most NAME_LENGTH - 1 characters.
const int NAME_LENGTH = 100;

// rtsys = getrtsys(). False when no kernel is published; the notice
// "_rtsys not found!..." has then been printed and the command must return
// at once without any other message or output.
bool bindKernel();

// The four argument tests.
// A character array of any size, the empty one included.
bool stringTest(const mxArray *a);
// A character array with exactly one row ('' has none; 1-by-0 passes).
bool nonEmptyStringTest(const mxArray *a);
// A real, non-sparse 1-by-1 double.
bool scalarTest(const mxArray *a);
// A non-sparse double with at least one element, complex included.
bool doubleTest(const mxArray *a);

// Reads a character array into buf (NAME_LENGTH bytes): its first
// NAME_LENGTH - 1 characters in storage order, then a terminating zero.
// Anything but a character array reads as the empty text.
void readName(const mxArray *a, char *buf);

// The first element of a double's real data (0.0 when it has none).
double firstValue(const mxArray *a);

// A number where an integer is meant: truncated toward zero; values beyond
// the int range saturate to INT_MIN or INT_MAX and NaN gives 0, so that the
// range checks that follow see a defined value.
int toInt(double v);

// mexCallMATLAB for the running command. Code run by the function may clear
// this module (it is kept loaded first), and may call a command of this same
// module, which binds rtsys anew (to another kernel, or to none); the kernel
// of this call is put back when the function returns. Errors raised there go
// on to the host.
int callMatlab(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[], const char *name);

// The innermost kernel command now calling user code through callMatlab, in
// any module; NULL when none is. Such a command holds its kernel until it
// returns, so the kernel block must not destroy a kernel meanwhile.
const char *runningKernelCommand();

// Asks the MATLAB function "exist" about a duplicate of the whole argument
// (not the text as read into a buffer). True when its result is not 0, that
// is when MATLAB knows anything of that name. Errors raised by "exist" go on
// to the host.
bool existsInMatlab(const mxArray *arg);

// Error report: sets rtsys->error and prints "??? <msg>\n\n". The message is
// printed as data, never used as a format.
void errorReport(const char *msg);
// Error report of a message formatted from fmt; the text is formatted into a
// buffer sized for it, however long the names in it.
void errorReportf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// Notice: prints the message unchanged and leaves the error flag alone.
void notice(const char *msg);
void noticef(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// Reports that the command ran out of memory (an error report "<command>:
// Out of memory!"); for the std::bad_alloc handler of mexFunction.
void outOfMemory(const char *command);

// Keeps this module loaded from now on, also when user code unlocks and
// clears it. Records created here run their virtual operations (print,
// destructor) in this module's code wherever they are destroyed, so the host
// must not unload it while they may live; every command that creates a
// record calls this.
void keepModuleLoaded();

#endif
