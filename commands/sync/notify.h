// The two notify workers, compiled into bnNotify and bnNotifyAll.
#ifndef BRANNIC_COMMANDS_SYNC_NOTIFY_H
#define BRANNIC_COMMANDS_SYNC_NOTIFY_H

// Wakes the first task waiting on the event: into readyQ for a free event,
// into the monitor's queue for a bound one.
void bnNotify(char *name);
// Wakes every task waiting on the event, from the head on.
void bnNotifyAll(char *name);

#endif
