#include "mailbox.h"

#include <new>

#include "frame.h"
#include "rtsys.h"
#include "task.h"

Mailbox *findMailbox(const char *name) {
  DataNode *dn = getNode(name, rtsys->mailboxList);
  return dn ? static_cast<Mailbox *>(dn->data) : nullptr;
}

// A waiting task is woken without a hook; what runs next is the kernel's choice.
static void wake(Task *t) {
  t->moveToList(rtsys->readyQ);
  if (t->isUserTask()) static_cast<UserTask *>(t)->state = ready;
}

// The buffer nodes run their virtual destructor in this module's code.
static bool appendMessage(Mailbox *mb, mxArray *m) {
  keepImageForGood();
  DataNode *dn = new (std::nothrow) DataNode(m, nullptr);
  if (!dn) return false;
  mb->buffer->appendNode(dn);
  mb->count++;
  return true;
}

mxArray *takeMessage(Mailbox *mb) {
  DataNode *head = static_cast<DataNode *>(mb->buffer->getFirst());
  mxArray *m = static_cast<mxArray *>(head->data);
  mb->buffer->deleteNode(head);
  mb->count--;
  return m;
}

bool putMessage(Mailbox *mb, mxArray *m) {
  if (!appendMessage(mb, m)) return false;
  Task *reader = static_cast<Task *>(mb->readerQ->getFirst());
  if (reader) {
    reader->mailboxMsg = takeMessage(mb);
    wake(reader);
  }
  return true;
}

void takeInWriter(Mailbox *mb) {
  Task *writer = static_cast<Task *>(mb->writerQ->getFirst());
  if (!writer) return;
  // Should no node be had, the writer keeps its message and goes on waiting.
  if (!appendMessage(mb, writer->mailboxMsg)) return;
  writer->mailboxMsg = nullptr;
  wake(writer);
}
