// Steps shared by the mailbox commands.
#ifndef BRANNIC_COMMANDS_SYNC_MAILBOX_H
#define BRANNIC_COMMANDS_SYNC_MAILBOX_H

#include "kernel.h"
#include "mex.h"

// The mailbox of that name in the current kernel, or NULL.
Mailbox *findMailbox(const char *name);

// Puts m into a mailbox with room and serves the first waiting reader.
// False (m untouched, nothing changed) when no buffer node can be had.
bool putMessage(Mailbox *mb, mxArray *m);

// Moves the first waiting writer's message into the buffer, once a message
// has left it, and makes the writer ready.
void takeInWriter(Mailbox *mb);

// Takes the oldest buffered message out of the buffer (count above 0).
mxArray *takeMessage(Mailbox *mb);

#endif
