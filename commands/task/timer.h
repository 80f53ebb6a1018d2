// The timer workers, compiled into both bnCreateTimer and
// bnCreatePeriodicTimer.
#ifndef BRANNIC_COMMANDS_TASK_TIMER_H
#define BRANNIC_COMMANDS_TASK_TIMER_H

// Binds the named handler to a new timer, first due at start, and arms it.
// A period above 0 makes the timer periodic.
void bnCreatePeriodicTimer(char *name, double start, double period, char *handlername);
// A one-shot timer (period -1.0).
void bnCreateTimer(char *name, double time, char *handlername);

#endif
