// What the wired and the wireless engine share: the random draw, a frame's
// size and time on the medium, and the copies of a broadcast frame.
#ifndef BRANNIC_MODEL_ENGINE_H
#define BRANNIC_MODEL_ENGINE_H

#include <cstdlib>
#include <exception>
#include <new>
#include <vector>

#include "network.h"
#include "value.h"

// A value from a to b.
inline int urand(int a, int b) { return a + rand() % (b - a + 1); }

// Gives m its whole size again: its length, at least the minimum frame size.
inline void refill(const RTnetwork *nw, NWmsg *m) {
  m->remaining = static_cast<double>(m->length > nw->minFrameSize ? m->length : nw->minFrameSize);
}

// Time the rest of m takes on the medium. Only a wired network of the
// bandwidth-share protocol has shares.
inline double remxtime(const RTnetwork *nw, const NWmsg *m) {
  if (nw->type == BANDWIDTH_SHARE && nw->bandwidths)
    return m->remaining / (nw->bandwidths[m->sender] * nw->dataRate + 1e-7);
  return m->remaining / nw->dataRate;
}

// The copies of a broadcast frame m, one for every node but its sender (NULL
// at the sender's place), each with a value of its own. All are made before
// any goes into a queue, so that a copy that fails (a value the host cannot
// copy, no memory left) leaves nothing half done: the copies made so far go
// to destroyFrameLater, `copies` is left empty, and the failure is kept in
// `failure` (the first of a method is the one to raise). Returns whether
// every copy was made.
inline bool copyBroadcast(const RTnetwork *nw, const NWmsg *m, std::vector<NWmsg *> &copies,
                          std::exception_ptr &failure) {
  copies.clear();
  try {
    copies.assign(static_cast<size_t>(nw->nbrOfNodes), nullptr);
    for (int i = 0; i < nw->nbrOfNodes; i++) {
      if (i == m->sender) continue;
      mxArray *data = m->dataMATLAB ? keepCopy(m->dataMATLAB) : nullptr;
      NWmsg *copy = new (std::nothrow) NWmsg();
      if (!copy) {
        dropValue(data);
        throw std::bad_alloc();
      }
      copy->sender = m->sender;
      copy->receiver = m->receiver;
      copy->data = m->data;
      copy->dataMATLAB = data;
      copy->length = m->length;
      copy->priority = m->priority;
      copy->timestamp = m->timestamp;
      copy->remaining = m->remaining;
      copy->collided = m->collided;
      copy->peakPower = m->peakPower;
      copy->bcastCopy = m->bcastCopy;
      copy->signalStrength = m->signalStrength;
      copy->nbBackoffs = m->nbBackoffs;
      copies[static_cast<size_t>(i)] = copy;
    }
  } catch (...) {
    if (!failure) failure = std::current_exception();
    for (NWmsg *c : copies)
      if (c) destroyFrameLater(c);
    copies.clear();
    return false;
  }
  return true;
}

#endif
