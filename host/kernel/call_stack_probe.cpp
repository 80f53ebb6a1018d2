/*
 * Searches the interpreter's call stack, innermost frame first, for a compiled function whose name
 * marks it as a kernel command.
 */
#include "call_stack_probe.h"

#include "call-stack.h"
#include "interpreter.h"
#include "ov-fcn.h"
#include "pt-eval.h"

namespace {

bool isKernelCommand(const std::string &name) {
  if (name.compare(0, 2, "bn") != 0) return false;
  return name != "bnSendMsg2" && name != "bnGetMsg2" && name != "bnnetwork" && name != "bnwnetwork";
}

}  // namespace

std::string runningKernelCommand() {
  octave::interpreter *interp = octave::interpreter::the_interpreter();
  if (!interp) return "";
  octave::call_stack &stack = interp->get_evaluator().get_call_stack();
  // Testing before the decrement keeps the unsigned index from wrapping: size 3 visits 2, 1, 0.
  for (size_t n = stack.size(); n-- > 0;) {
    octave_function *f = stack.element(n);
    if (f && f->is_mex_function() && isKernelCommand(f->name())) return f->name();
  }
  return "";
}
