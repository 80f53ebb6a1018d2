// The command frame that every command module compiles.
//
// A kernel command's entry (moduleEntry, model/entry.h) follows one shape:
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
// No C++ exception may leave the entry: catch std::bad_alloc there (and
// only that, so that errors raised by MATLAB functions called through
// mexCallMATLAB go on to the host) and report it with outOfMemory.
#ifndef BRANNIC_COMMANDS_FRAME_H
#define BRANNIC_COMMANDS_FRAME_H

#include "callout.h"
#include "mex.h"
#include "module.h"
#include "rtsys.h"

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

// Octave functions are called by name only through callOctave (callout.h).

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
// Out of memory!"); for the std::bad_alloc handler of the entry.
void outOfMemory(const char *command);

// Records created here run their virtual operations (print, destructor) in
// this module's code wherever they are destroyed, so every command that
// creates a record first keeps its module's image for good:
// keepImageForGood() (module.h).

#endif
