// The bnExitMonitor worker, compiled into bnExitMonitor and bnWait.
#ifndef BRANNIC_COMMANDS_SYNC_EXIT_MONITOR_H
#define BRANNIC_COMMANDS_SYNC_EXIT_MONITOR_H

// The running task leaves the monitor of that name: it drops any inherited
// priority and the monitor passes to the first waiting task, if any.
void bnExitMonitor(char *name);

#endif
