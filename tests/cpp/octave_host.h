// An Octave interpreter for white-box tests, started once.
#ifndef BRANNIC_TESTS_OCTAVE_HOST_H
#define BRANNIC_TESTS_OCTAVE_HOST_H

#include <string>

// Starts the interpreter on first use.
void octaveHostStart();
// Runs fn and returns what it printed through mexPrintf.
std::string captureOutput(void (*fn)(void *), void *arg);

#endif
