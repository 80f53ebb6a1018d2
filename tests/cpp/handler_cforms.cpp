// The C-data form of bnCreateInterruptHandler and the binding check with
// names longer than any buffer of the frame.
#include <gtest/gtest.h>

#include <string>

#include "frame.h"
#include "octave_host.h"
#include "rtsys.h"
#include "task.h"
#include "task/handler_error.h"

bool bnCreateInterruptHandler(char *name, double priority, CodeFcn codeFcn);
// Selected by the data argument; the test creates its handlers through this form.
void bnCreateInterruptHandler(char *name, double priority, CodeFcn codeFcn, void *data);

namespace {

double code(int, void *) { return 1.0; }
double prio(UserTask *t) { return t->priority; }

struct Call {
  std::string name;
  double priority;
  void *data;
};

void create(void *p) {
  Call *c = static_cast<Call *>(p);
  bnCreateInterruptHandler(&c->name[0], c->priority, code, c->data);
}

struct Check {
  InterruptHandler *h;
  const char *prefix;
};

// Unpacks its arguments from a void pointer, the form captureOutput calls.
void check(void *p) {
  Check *c = static_cast<Check *>(p);
  handler_error(c->h, c->prefix);
}

// Creates one handler, has a second of the same name refused, and then runs the binding check on
// the survivor, first bound and then unbound.
TEST(CreateInterruptHandler, CDataFormAndLongNamesInTheBindingCheck) {
  octaveHostStart();
  RTsys sys;
  sys.handlerList = new List("handlerList", nullptr);
  sys.priorityFcn = prio;
  rtsys = &sys;

  int payload = 3;
  // The negative priority is accepted for a handler, whereas bnCreateTask demands a positive one.
  Call call{std::string(250, 'h'), -1.0, &payload};
  EXPECT_EQ(captureOutput(create, &call), "");
  // Differs from the first call in priority and data, so the checks below would notice if the
  // refused call had changed the existing handler.
  Call again{call.name, 2.0, nullptr};
  EXPECT_EQ(captureOutput(create, &again),
            "??? bnCreateInterruptHandler: Name of handler not unique!\n\n");
  ASSERT_EQ(sys.handlerList->length(), 1);
  InterruptHandler *h =
      static_cast<InterruptHandler *>(static_cast<DataNode *>(sys.handlerList->getLast())->data);
  EXPECT_EQ(h->data, &payload);
  EXPECT_EQ(h->codeFcn, code);
  EXPECT_EQ(h->priority, -1.0);
  EXPECT_EQ(h->number, 1);
  EXPECT_EQ(h->codeFcnMATLAB, nullptr);
  EXPECT_EQ(h->dataMATLAB, nullptr);
  EXPECT_EQ(sys.nbrOfHandlers, 1);
  EXPECT_EQ(sys.nbrShownHandlers, 1);

  UserTask task(std::string(300, 't').c_str());
  // The binding is set directly on the record, without an attach command, so the check is tested
  // by itself.
  h->binding = overrunHandler;
  h->task = &task;
  // The duplicate name above was reported as an error, so the flag is cleared to show that the
  // binding check sets it again.
  sys.error = false;
  Check c{h, "bnAttachDLHandler:"};
  EXPECT_EQ(captureOutput(check, &c), "??? bnAttachDLHandler: handler '" + call.name +
                                          "' already used as overrun handler for task '" +
                                          std::string(300, 't') + "'!\n\n");
  EXPECT_TRUE(sys.error);

  // Unbound: nothing, and the flag is left as it is.
  h->binding = unbound;
  h->task = nullptr;
  sys.error = false;
  EXPECT_EQ(captureOutput(check, &c), "");
  EXPECT_FALSE(sys.error);

  // Both the handler and its registry node are removed by hand. If the node stayed, ~RTsys would
  // walk handlerList and delete the handler a second time.
  delete static_cast<Task *>(h);
  sys.handlerList->deleteNode(sys.handlerList->getLast());
  // sys is a local variable, so the global pointer must not outlast this test.
  rtsys = nullptr;
}

}  // namespace
