// Intrusive doubly linked lists shared by every module.
#ifndef BRANNIC_MODEL_LIST_H
#define BRANNIC_MODEL_LIST_H

class List;

// Base of every list element; the links live in the element.
class Node {
public:
  Node *next;
  Node *prev;
  List *owner;

  Node();
  virtual void print() = 0;
  virtual ~Node();

  Node *getNext();
  Node *getPrev();
  void remove();
  void moveToList(List *target);
};

typedef int (*NodeCompare)(Node *, Node *);

class List {
public:
  char *name;
  Node *first;
  Node *last;
  NodeCompare compare;

  List(const char *name, NodeCompare compare);
  ~List();

  Node *getFirst();
  Node *getLast();
  void appendNode(Node *n);
  void insertAfter(Node *n, Node *ref);
  void insertBefore(Node *n, Node *ref);
  void insertSorted(Node *n);
  void removeNode(Node *n);
  void deleteNode(Node *n);
  int length();
  void print();
};

// Stands for any other object in a list; borrows its name, owns nothing.
class DataNode : public Node {
public:
  void *data;
  char *name;

  DataNode(void *data, char *name);
  ~DataNode() override;
  void print() override;
};

DataNode *getNode(const char *name, List *list);

#endif
