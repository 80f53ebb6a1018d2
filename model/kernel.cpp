/*
 * Constructors and destructors of the kernel's smaller records, plus the binding between a network
 * interface and its network. Records take their own copy of the name they are given and free it
 * when they end, and each constructor's audit count is undone by the matching destructor. An
 * interface's binding is kept twice, in the record and in the process library, and boundNetwork
 * compares the two before it hands out the pointer.
 */
#include "kernel.h"

#include <cstring>
#include <new>

#include "audit.h"
#include "value.h"
#include "kernel_layout.h"
#include "memory.h"
#include "network.h"
#include "process.h"

char *copyText(const char *text) {
  if (!text) return nullptr;
  size_t len = strlen(text);
  // One extra byte for the terminator: "abc" has length 3, so 4 bytes are allocated and copied.
  // The caller releases the copy with delete[].
  char *copy = new char[len + 1];
  memcpy(copy, text, len + 1);
  return copy;
}

// A one-shot timer at time zero until its creator arms it.
Timer::Timer(const char *n) : name(copyText(n)), time(0.0), period(-1.0), isPeriodic(false) {
  auditCount(AUDIT_KERNEL_OBJECT, 1);
}

Timer::~Timer() {
  auditCount(AUDIT_KERNEL_OBJECT, -1);
  delete[] name;
}

Trigger::Trigger(double l) : latency(l), kernelValue(-1.0) { auditCount(AUDIT_KERNEL_OBJECT, 1); }

Trigger::~Trigger() { auditCount(AUDIT_KERNEL_OBJECT, -1); }

Network::Network()
    : networkNbr(0), index(0), nodeNbr(0), rtnetwork(nullptr), transmitpower(NOT_SET),
      predelay(NOT_SET), postdelay(NOT_SET) {
  auditCount(AUDIT_KERNEL_OBJECT, 1);
}

Network::~Network() {
  auditCount(AUDIT_KERNEL_OBJECT, -1);
  // Without this, a later interface created at the same address would find this one's binding
  // still entered.
  brannic_binding_forget(this);
}

// A NULL network clears the field and makes the library erase its entry.
void bindInterface(Network *iface, RTnetwork *nw) {
  iface->rtnetwork = nw;
  brannic_binding_set(iface, nw);
}

RTnetwork *boundNetwork(Network *iface) {
  RTnetwork *nw = iface->rtnetwork;
  if (!nw) return nullptr;
  // The order matters: nw may point to a destroyed record, so the library confirms it is alive by
  // address alone before networkNbr is read.
  if (brannic_binding_holds(iface, nw) && nw->networkNbr == iface->networkNbr) return nw;
  bindInterface(iface, nullptr);
  return nullptr;
}

// The entries start zeroed without being touched, so a large log costs only
// what is recorded into it. Room that cannot be had throws std::bad_alloc
// before the record exists.
Log::Log(const char *n, int s)
    : name(copyText(n)), size(s), writeIdx(0), startIdx(0), values(nullptr), kernelValue(0.0) {
  if (s > 0) {
    values = zeroedArray<double>(static_cast<uint64_t>(s));
    if (!values) {
      // A constructor that throws never gets its destructor run, so the name is freed here; the
      // audit count has not been raised yet.
      delete[] name;
      throw std::bad_alloc();
    }
  }
  auditCount(AUDIT_KERNEL_OBJECT, 1);
}

Log::~Log() {
  auditCount(AUDIT_KERNEL_OBJECT, -1);
  delete[] name;
  releaseZeroed(values);
}

Blockdata::Blockdata(const char *n) : blockName(copyText(n)), options(nullptr) {
  auditCount(AUDIT_KERNEL_OBJECT, 1);
}

Blockdata::~Blockdata() {
  auditCount(AUDIT_KERNEL_OBJECT, -1);
  delete[] blockName;
  dropValue(options);
}

Monitor::Monitor(const char *n) : name(copyText(n)), heldBy(nullptr), waitingQ(nullptr), display(false) {
  auditCount(AUDIT_KERNEL_OBJECT, 1);
}

// The waiting tasks belong to the kernel's taskList.
Monitor::~Monitor() {
  auditCount(AUDIT_KERNEL_OBJECT, -1);
  delete[] name;
  delete waitingQ;
}

// The monitor is only referred to; the destructor leaves it alone.
Event::Event(const char *n, bool free, Monitor *m)
    : name(copyText(n)), isFree(free), monitor(m), waitingQ(nullptr) {
  auditCount(AUDIT_KERNEL_OBJECT, 1);
}

Event::~Event() {
  auditCount(AUDIT_KERNEL_OBJECT, -1);
  delete[] name;
  delete waitingQ;
}

Mailbox::Mailbox(const char *n, int size)
    : name(copyText(n)), buffer(nullptr), maxSize(size), count(0), readerQ(nullptr), writerQ(nullptr) {
  auditCount(AUDIT_KERNEL_OBJECT, 1);
  buffer = new List("MailboxBuffer", nullptr);
}

Mailbox::~Mailbox() {
  auditCount(AUDIT_KERNEL_OBJECT, -1);
  delete[] name;
  if (buffer) {
    Node *cur = buffer->first;
    while (cur) {
      // Read before the node is deleted, since the link lives inside it.
      Node *next = cur->next;
      DataNode *dn = static_cast<DataNode *>(cur);
      // A DataNode owns nothing, so the value of each unread message must be released here.
      dropValue(static_cast<mxArray *>(dn->data));
      delete dn;
      cur = next;
    }
  }
  delete buffer;
  delete readerQ;
  delete writerQ;
}

Semaphore::Semaphore(const char *n) : name(copyText(n)), value(0), maxval(0), waitingQ(nullptr) {
  auditCount(AUDIT_KERNEL_OBJECT, 1);
}

Semaphore::~Semaphore() {
  auditCount(AUDIT_KERNEL_OBJECT, -1);
  delete[] name;
  delete waitingQ;
}
