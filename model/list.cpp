/*
 * Implements the intrusive lists: the links and the owner pointer live in the node, so inserting
 * and removing allocate nothing. The insert methods overwrite those fields without looking at
 * them, so a node must be out of its old list first; moveToList takes care of that. A List does
 * not own its nodes, and its destructor frees only the name.
 */
#include "list.h"

#include <cstring>

#include "audit.h"
#include "mex.h"

Node::Node() : next(nullptr), prev(nullptr), owner(nullptr) {}
Node::~Node() {}

Node *Node::getNext() { return next; }
Node *Node::getPrev() { return prev; }

void Node::remove() {
  if (owner) owner->removeNode(this);
}

// Moving a node to the list it is already in re-sorts it, for instance after its key has changed.
void Node::moveToList(List *target) {
  remove();
  target->insertSorted(this);
}

List::List(const char *n, NodeCompare cmp) : first(nullptr), last(nullptr), compare(cmp) {
  auditCount(AUDIT_LIST, 1);
  size_t len = strlen(n);
  name = new char[len + 1];
  memcpy(name, n, len + 1);
}

List::~List() {
  auditCount(AUDIT_LIST, -1);
  delete[] name;
}

Node *List::getFirst() { return first; }
Node *List::getLast() { return last; }

void List::appendNode(Node *n) {
  if (!first) {
    first = n;
    n->prev = nullptr;
  } else {
    last->next = n;
    n->prev = last;
  }
  last = n;
  n->next = nullptr;
  n->owner = this;
}

// The links of n are set from ref before ref->next is overwritten; the other order would lose the
// rest of the list.
void List::insertAfter(Node *n, Node *ref) {
  n->next = ref->next;
  n->prev = ref;
  if (ref->next)
    ref->next->prev = n;
  else
    last = n;
  ref->next = n;
  n->owner = this;
}

void List::insertBefore(Node *n, Node *ref) {
  n->prev = ref->prev;
  n->next = ref;
  if (ref->prev)
    ref->prev->next = n;
  else
    first = n;
  ref->prev = n;
  n->owner = this;
}

void List::insertSorted(Node *n) {
  if (compare) {
    for (Node *cur = first; cur; cur = cur->next) {
      // The node goes before the first element it does not compare below, so it lands ahead of its
      // equals. With a comparison of n minus cur and a list 5, 3, a new 4 goes between them and a
      // new 3 before the old 3.
      if (compare(n, cur) >= 0) {
        insertBefore(n, cur);
        return;
      }
    }
  }
  appendNode(n);
}

void List::removeNode(Node *n) {
  // The node must be in this list, since its neighbours and the ends are changed unchecked. Its
  // own next and prev keep their old values.
  if (n->prev)
    n->prev->next = n->next;
  else
    first = n->next;
  if (n->next)
    n->next->prev = n->prev;
  else
    last = n->prev;
  n->owner = nullptr;
}

void List::deleteNode(Node *n) {
  removeNode(n);
  delete n;
}

int List::length() {
  int count = 0;
  for (Node *cur = first; cur; cur = cur->next) count++;
  return count;
}

void List::print() {
  mexPrintf("%s:", name);
  if (!first) {
    mexPrintf(" Empty");
  } else {
    int pos = 1;
    for (Node *cur = first; cur; cur = cur->next) {
      mexPrintf(" %d.", pos++);
      cur->print();
    }
  }
  mexPrintf("\n");
}

DataNode::DataNode(void *d, char *n) : data(d), name(n) { auditCount(AUDIT_DATANODE, 1); }
DataNode::~DataNode() { auditCount(AUDIT_DATANODE, -1); }

void DataNode::print() { mexPrintf(" %s", name ? name : ""); }

DataNode *getNode(const char *name, List *list) {
  // An empty name finds nothing, even if an element has an empty name.
  if (name[0] == '\0') return nullptr;
  for (Node *cur = list->first; cur; cur = cur->next) {
    DataNode *dn = static_cast<DataNode *>(cur);
    if (dn->name && strcmp(dn->name, name) == 0) return dn;
  }
  return nullptr;
}
