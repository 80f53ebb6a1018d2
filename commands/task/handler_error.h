// The binding check shared by the commands that bind interrupt handlers.
#ifndef BRANNIC_COMMANDS_TASK_HANDLER_ERROR_H
#define BRANNIC_COMMANDS_TASK_HANDLER_ERROR_H

#include "task.h"

// Reports, as an error report of the calling command (prefix: its name and
// a colon), what the handler is already bound to. Prints nothing for an
// unbound handler.
void handler_error(InterruptHandler *handler, const char *prefix);

#endif
