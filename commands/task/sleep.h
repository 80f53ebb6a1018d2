// The two sleep workers, compiled into both bnSleep and bnSleepUntil.
#ifndef BRANNIC_COMMANDS_TASK_SLEEP_H
#define BRANNIC_COMMANDS_TASK_SLEEP_H

// Puts the running user task to sleep until the given kernel time.
void bnSleepUntil(double time);
// Puts the running user task to sleep for the given duration.
void bnSleep(double duration);

#endif
