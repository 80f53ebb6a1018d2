// Compile-time checks of the kernel record layouts (x86_64 System V).
// Tasks, handlers and the kernel state pass between modules that each
// compile these records; a layout that drifts in one of them breaks all.
#ifndef BRANNIC_MODEL_KERNEL_LAYOUT_H
#define BRANNIC_MODEL_KERNEL_LAYOUT_H

#include <cstddef>

#include "kernel.h"
#include "layout.h"
#include "rtsys.h"
#include "task.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#if defined(__x86_64__)
// The first checked field sits at 32, the size layout.h fixes for Node, and the last one,
// priority, takes bytes 104 to 111. Any growth of Task also shifts UserTask and InterruptHandler,
// whose own fields begin at 112.
BRANNIC_SIZE(Task, 112);
BRANNIC_AT(Task, name, 32);
BRANNIC_AT(Task, timeLeft, 40);
BRANNIC_AT(Task, segment, 48);
BRANNIC_AT(Task, data, 56);
BRANNIC_AT(Task, dataMATLAB, 64);
BRANNIC_AT(Task, mailboxMsg, 72);
BRANNIC_AT(Task, codeFcn, 80);
BRANNIC_AT(Task, codeFcnMATLAB, 88);
BRANNIC_AT(Task, blockList, 96);
BRANNIC_AT(Task, priority, 104);

// Own fields start at 112, exactly where Task ends.
BRANNIC_SIZE(UserTask, 368);
BRANNIC_AT(UserTask, wcet, 112);
BRANNIC_AT(UserTask, deadline, 120);
BRANNIC_AT(UserTask, state, 128);
BRANNIC_AT(UserTask, id, 132);
// Two one-byte flags sit at 136 and 137; the next field needs 8-byte alignment, so 138 to 143 are
// padding and budgetStamp lands on 144.
BRANNIC_AT(UserTask, preemptable, 136);
BRANNIC_AT(UserTask, display, 137);
BRANNIC_AT(UserTask, budgetStamp, 144);
BRANNIC_AT(UserTask, absDeadline, 152);
BRANNIC_AT(UserTask, release, 160);
BRANNIC_AT(UserTask, budget, 168);
BRANNIC_AT(UserTask, prioRaised, 176);
BRANNIC_AT(UserTask, raisedPrio, 184);
BRANNIC_AT(UserTask, nbrJobs, 192);
BRANNIC_AT(UserTask, pending, 200);
BRANNIC_AT(UserTask, releaseHandler, 208);
BRANNIC_AT(UserTask, dlHandler, 216);
BRANNIC_AT(UserTask, wcetHandler, 224);
BRANNIC_AT(UserTask, nbrUserLogs, 232);
// No check names the size of logs, but its neighbour fixes the room: 320 - 240 = 80 bytes.
BRANNIC_AT(UserTask, logs, 240);
// The hooks are embedded, not pointed to: 320 plus the 48 bytes of TaskHooks gives the 368 of
// UserTask.
BRANNIC_AT(UserTask, hooks, 320);

// Also continues from the end of Task at 112, so number here and wcet in UserTask share an offset.
// Code must know which of the two kinds it holds before it reads past the Task part.
BRANNIC_SIZE(InterruptHandler, 168);
BRANNIC_AT(InterruptHandler, number, 112);
BRANNIC_AT(InterruptHandler, display, 116);
BRANNIC_AT(InterruptHandler, binding, 120);
BRANNIC_AT(InterruptHandler, task, 128);
BRANNIC_AT(InterruptHandler, timer, 136);
BRANNIC_AT(InterruptHandler, network, 144);
BRANNIC_AT(InterruptHandler, trigger, 152);
BRANNIC_AT(InterruptHandler, kernelValue, 160);

// isPeriodic is one byte at 24; the doubles force 8-byte alignment, which rounds the size from 25
// up to 32.
BRANNIC_SIZE(Timer, 32);
BRANNIC_AT(Timer, name, 0);
BRANNIC_AT(Timer, time, 8);
BRANNIC_AT(Timer, period, 16);
BRANNIC_AT(Timer, isPeriodic, 24);

BRANNIC_SIZE(Trigger, 16);
BRANNIC_AT(Trigger, latency, 0);
BRANNIC_AT(Trigger, kernelValue, 8);

// Three ints end at byte 12, and the pointer that follows is aligned up to 16.
BRANNIC_SIZE(Network, 48);
BRANNIC_AT(Network, networkNbr, 0);
BRANNIC_AT(Network, index, 4);
BRANNIC_AT(Network, nodeNbr, 8);
BRANNIC_AT(Network, rtnetwork, 16);
BRANNIC_AT(Network, transmitpower, 24);
BRANNIC_AT(Network, predelay, 32);
BRANNIC_AT(Network, postdelay, 40);

// The ints at 8, 12 and 16 end at 20, so values moves up to 24.
BRANNIC_SIZE(Log, 40);
BRANNIC_AT(Log, name, 0);
BRANNIC_AT(Log, size, 8);
BRANNIC_AT(Log, writeIdx, 12);
BRANNIC_AT(Log, startIdx, 16);
BRANNIC_AT(Log, values, 24);
BRANNIC_AT(Log, kernelValue, 32);

BRANNIC_SIZE(Blockdata, 16);
BRANNIC_AT(Blockdata, blockName, 0);
BRANNIC_AT(Blockdata, options, 8);

BRANNIC_SIZE(Monitor, 32);
BRANNIC_AT(Monitor, name, 0);
BRANNIC_AT(Monitor, heldBy, 8);
BRANNIC_AT(Monitor, waitingQ, 16);
BRANNIC_AT(Monitor, display, 24);

// isFree takes only byte 8, yet monitor starts at 16 because a pointer needs 8-byte alignment.
BRANNIC_SIZE(Event, 32);
BRANNIC_AT(Event, name, 0);
BRANNIC_AT(Event, isFree, 8);
BRANNIC_AT(Event, monitor, 16);
BRANNIC_AT(Event, waitingQ, 24);

// maxSize and count fill one 8-byte slot together, so readerQ follows at 24 without padding.
BRANNIC_SIZE(Mailbox, 40);
BRANNIC_AT(Mailbox, name, 0);
BRANNIC_AT(Mailbox, buffer, 8);
BRANNIC_AT(Mailbox, maxSize, 16);
BRANNIC_AT(Mailbox, count, 20);
BRANNIC_AT(Mailbox, readerQ, 24);
BRANNIC_AT(Mailbox, writerQ, 32);

BRANNIC_SIZE(Semaphore, 24);
BRANNIC_AT(Semaphore, name, 0);
BRANNIC_AT(Semaphore, value, 8);
BRANNIC_AT(Semaphore, maxval, 12);
BRANNIC_AT(Semaphore, waitingQ, 16);

// The kernel state is the largest record here, and a field inserted early moves nearly everything
// after it. When the layout is changed on purpose, update the later offsets and the total
// together, and rebuild every module that shares the record.
BRANNIC_SIZE(RTsys, 472);
BRANNIC_AT(RTsys, blockName, 0);
BRANNIC_AT(RTsys, initPhase, 8);
BRANNIC_AT(RTsys, kernelFlag, 9);
BRANNIC_AT(RTsys, error, 10);
BRANNIC_AT(RTsys, kernelFlags, 11);
BRANNIC_AT(RTsys, kernelInts, 16);
BRANNIC_AT(RTsys, nbrOfTasks, 24);
BRANNIC_AT(RTsys, nbrOfHandlers, 28);
BRANNIC_AT(RTsys, nbrOfMonitors, 32);
BRANNIC_AT(RTsys, nbrOfTriggers, 36);
BRANNIC_AT(RTsys, nbrShownTasks, 40);
BRANNIC_AT(RTsys, nbrShownHandlers, 44);
BRANNIC_AT(RTsys, nbrShownMonitors, 48);
// The seven counters from 24 to 48 end at 52; time is a double and so starts at 56.
BRANNIC_AT(RTsys, time, 56);
BRANNIC_AT(RTsys, kernelTimes, 64);
// The room for kernelArrays is fixed by the next field: 136 - 80 = 56 bytes.
BRANNIC_AT(RTsys, kernelArrays, 80);
BRANNIC_AT(RTsys, running, 136);
BRANNIC_AT(RTsys, readyQ, 144);
BRANNIC_AT(RTsys, timeQ, 152);
BRANNIC_AT(RTsys, taskList, 160);
BRANNIC_AT(RTsys, handlerList, 168);
BRANNIC_AT(RTsys, timerList, 176);
BRANNIC_AT(RTsys, monitorList, 184);
BRANNIC_AT(RTsys, eventList, 192);
BRANNIC_AT(RTsys, triggerList, 200);
BRANNIC_AT(RTsys, mailboxList, 208);
BRANNIC_AT(RTsys, semaphoreList, 216);
BRANNIC_AT(RTsys, kernelPtr1, 224);
BRANNIC_AT(RTsys, priorityFcn, 232);
BRANNIC_AT(RTsys, kernelValue1, 240);
BRANNIC_AT(RTsys, kernelPtr2, 248);
BRANNIC_AT(RTsys, kernelValue2, 256);
BRANNIC_AT(RTsys, kernelPtr3, 264);
BRANNIC_AT(RTsys, nbrOfNetworks, 272);
BRANNIC_AT(RTsys, sendTriggers, 280);
BRANNIC_AT(RTsys, kernelArrays2, 288);
BRANNIC_AT(RTsys, networkList, 304);
BRANNIC_AT(RTsys, kernelPtrs4, 312);
BRANNIC_AT(RTsys, waitingCmp, 328);
BRANNIC_AT(RTsys, kernelPtr5, 336);
// A whole TaskHooks lies here, so kernelPtrs6 follows at 344 + 48 = 392. A hook added to TaskHooks
// would therefore break the checks of RTsys and UserTask as well as its own.
BRANNIC_AT(RTsys, defaultHooks, 344);
BRANNIC_AT(RTsys, kernelPtrs6, 392);
BRANNIC_AT(RTsys, kernelValue3, 424);
BRANNIC_AT(RTsys, energyConsumption, 432);
BRANNIC_AT(RTsys, cpuScaling, 440);
BRANNIC_AT(RTsys, clockDrift, 448);
BRANNIC_AT(RTsys, clockOffset, 456);
BRANNIC_AT(RTsys, kernelPtr7, 464);

// Six pointer-sized slots of 8 bytes make 48, with no room between them.
BRANNIC_SIZE(TaskHooks, 48);
BRANNIC_AT(TaskHooks, arrivalHook, 0);
BRANNIC_AT(TaskHooks, releaseHook, 8);
BRANNIC_AT(TaskHooks, kernelHook2, 16);
BRANNIC_AT(TaskHooks, suspendHook, 24);
BRANNIC_AT(TaskHooks, kernelHook4, 32);
BRANNIC_AT(TaskHooks, finishHook, 40);
#endif

#pragma GCC diagnostic pop

#endif
