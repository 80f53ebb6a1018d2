/*
 * Turns a handler's binding value into one error report that names the holder, and leaves the
 * handler itself unchanged.
 */
#include "handler_error.h"

#include "frame.h"

void handler_error(InterruptHandler *handler, const char *prefix) {
  // The name may be null, and the reports format it with %s, so an empty text takes its place.
  const char *name = handler->name ? handler->name : "";
  switch (handler->binding) {
    case unbound:
      return;
    case overrunHandler:
      // An overrun handler has a timer as well as a task, so the binding value, not the pointers
      // that are set, decides which holder is named.
      errorReportf("%s handler '%s' already used as overrun handler for task '%s'!", prefix, name,
                   handler->task && handler->task->name ? handler->task->name : "");
      return;
    case timerHandler:
      errorReportf("%s handler '%s' already associated with timer '%s'!", prefix, name,
                   handler->timer && handler->timer->name ? handler->timer->name : "");
      return;
    case networkHandler:
      errorReportf("%s handler '%s' already used as network handler!", prefix, name);
      return;
    case triggerHandler:
      errorReportf("%s handler '%s' already associated with external interrupt!", prefix, name);
      return;
    default:
      // The caller refuses the handler either way; say why.
      errorReportf("%s handler '%s' has an unknown binding (%d)!", prefix, name, handler->binding);
      return;
  }
}
