// Compile-time checks of the shared record layouts (x86_64 System V).
// Every module compiles these records from the same sources; a layout change
// that slips in unnoticed would break records passed between modules.
#ifndef BRANNIC_MODEL_LAYOUT_H
#define BRANNIC_MODEL_LAYOUT_H

#include <cstddef>

#include "list.h"
#include "network.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// Fails the build when a field is not at the given byte offset. The # operators turn the arguments
// into text, so a wrong offset for next in Node reports "Node::next moved".
#define BRANNIC_AT(type, field, off) \
  static_assert(offsetof(type, field) == (off), #type "::" #field " moved")
// Catches what the offset checks miss, such as a field added after the last checked one.
#define BRANNIC_SIZE(type, size) static_assert(sizeof(type) == (size), "size of " #type " changed")

#if defined(__x86_64__)
// Node has virtual functions, so its first 8 bytes hold the vtable pointer and next starts at 8.
// Three links bring the size to 8 + 3 * 8 = 32.
BRANNIC_SIZE(Node, 32);
BRANNIC_AT(Node, next, 8);
BRANNIC_AT(Node, prev, 16);
BRANNIC_AT(Node, owner, 24);

// List has no virtual functions, so name sits at 0 and four pointers make up the 32 bytes.
BRANNIC_SIZE(List, 32);
BRANNIC_AT(List, name, 0);
BRANNIC_AT(List, first, 8);
BRANNIC_AT(List, last, 16);
BRANNIC_AT(List, compare, 24);

// Its own fields start at 32, right after the Node base.
BRANNIC_SIZE(DataNode, 48);
BRANNIC_AT(DataNode, data, 32);
BRANNIC_AT(DataNode, name, 40);

// The two 4-byte numbers at 32 and 36 share one slot, which lets data follow at 40.
BRANNIC_SIZE(NWmsg, 128);
BRANNIC_AT(NWmsg, sender, 32);
BRANNIC_AT(NWmsg, receiver, 36);
BRANNIC_AT(NWmsg, data, 40);
BRANNIC_AT(NWmsg, dataMATLAB, 48);
BRANNIC_AT(NWmsg, length, 56);
BRANNIC_AT(NWmsg, priority, 64);
BRANNIC_AT(NWmsg, timestamp, 72);
BRANNIC_AT(NWmsg, remaining, 80);
BRANNIC_AT(NWmsg, collided, 88);
BRANNIC_AT(NWmsg, peakPower, 96);
BRANNIC_AT(NWmsg, bcastCopy, 104);
BRANNIC_AT(NWmsg, signalStrength, 112);
BRANNIC_AT(NWmsg, nbBackoffs, 120);

// Five queue pointers fill bytes 0 to 39. Their offsets also show the declaration order, with
// postprocQ ahead of outputQ, which matters to the constructor in network.cpp.
BRANNIC_SIZE(NWnode, 144);
BRANNIC_AT(NWnode, preprocQ, 0);
BRANNIC_AT(NWnode, inputQ, 8);
BRANNIC_AT(NWnode, postprocQ, 16);
BRANNIC_AT(NWnode, outputQ, 24);
BRANNIC_AT(NWnode, switchQ, 32);
BRANNIC_AT(NWnode, state, 40);
BRANNIC_AT(NWnode, retries, 44);
BRANNIC_AT(NWnode, backoffUntil, 48);
BRANNIC_AT(NWnode, portState, 56);
BRANNIC_AT(NWnode, portMemory, 60);
BRANNIC_AT(NWnode, lastBusy, 64);
BRANNIC_AT(NWnode, signalLevels, 72);
BRANNIC_AT(NWnode, backoff, 80);
BRANNIC_AT(NWnode, lastBackoffUpdate, 88);
BRANNIC_AT(NWnode, xpos, 96);
BRANNIC_AT(NWnode, ypos, 104);
BRANNIC_AT(NWnode, totalPower, 112);
BRANNIC_AT(NWnode, transmitpower, 120);
BRANNIC_AT(NWnode, predelay, 128);
BRANNIC_AT(NWnode, postdelay, 136);

// The first three fields end at 12, so dataRate is aligned up to 16.
BRANNIC_SIZE(RTnetwork, 248);
BRANNIC_AT(RTnetwork, type, 0);
BRANNIC_AT(RTnetwork, networkNbr, 4);
BRANNIC_AT(RTnetwork, nbrOfNodes, 8);
BRANNIC_AT(RTnetwork, dataRate, 16);
BRANNIC_AT(RTnetwork, minFrameSize, 24);
BRANNIC_AT(RTnetwork, lossProb, 32);
BRANNIC_AT(RTnetwork, bandwidths, 40);
BRANNIC_AT(RTnetwork, slotTime, 48);
BRANNIC_AT(RTnetwork, scheduleLength, 56);
BRANNIC_AT(RTnetwork, slotSchedule, 64);
BRANNIC_AT(RTnetwork, switchMemory, 72);
BRANNIC_AT(RTnetwork, bufferType, 76);
// A 4-byte field at 80 leaves 84 to 87 as padding before the nodes pointer at 88.
BRANNIC_AT(RTnetwork, overflowPolicy, 80);
BRANNIC_AT(RTnetwork, nodes, 88);
BRANNIC_AT(RTnetwork, time, 96);
BRANNIC_AT(RTnetwork, prevTime, 104);
BRANNIC_AT(RTnetwork, nextHit, 112);
BRANNIC_AT(RTnetwork, inputs, 120);
BRANNIC_AT(RTnetwork, oldInputs, 128);
BRANNIC_AT(RTnetwork, rcvOutputs, 136);
BRANNIC_AT(RTnetwork, nodeStatus, 144);
BRANNIC_AT(RTnetwork, powerOutputs, 152);
BRANNIC_AT(RTnetwork, sending, 160);
BRANNIC_AT(RTnetwork, pathlossExponent, 168);
BRANNIC_AT(RTnetwork, receiverThreshold, 176);
BRANNIC_AT(RTnetwork, acktimeout, 184);
BRANNIC_AT(RTnetwork, retrylimit, 192);
BRANNIC_AT(RTnetwork, errorCodingThreshold, 200);
BRANNIC_AT(RTnetwork, rrTime, 208);
BRANNIC_AT(RTnetwork, lastStart, 216);
BRANNIC_AT(RTnetwork, rrTurn, 224);
BRANNIC_AT(RTnetwork, slotStart, 232);
BRANNIC_AT(RTnetwork, slotIndex, 240);
// Shares the last 8-byte slot with slotIndex, so the record ends at 248 without tail padding.
BRANNIC_AT(RTnetwork, poolMemory, 244);
#endif

#pragma GCC diagnostic pop

#endif
