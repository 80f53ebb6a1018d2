// Kept apart from mex.h: the interpreter headers and mex.h do not mix.
#include "octave_host.h"

#include <octave/oct.h>
#include <octave/interpreter.h>
#include <octave/pager.h>

#include <sstream>

#include <gtest/gtest.h>

namespace {
octave::interpreter *host = nullptr;
}

void octaveHostStart() {
  if (host) return;
  host = new octave::interpreter();
  host->initialize_history(false);
  host->initialize();
  host->execute();  // leaves the interpreter ready without a REPL
}

std::string captureOutput(void (*fn)(void *), void *arg) {
  octaveHostStart();
  std::ostringstream out;
  std::streambuf *old = octave_stdout.rdbuf(out.rdbuf());
  fn(arg);
  octave_stdout.flush();
  octave_stdout.rdbuf(old);
  return out.str();
}

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  octaveHostStart();
  return RUN_ALL_TESTS();
}
