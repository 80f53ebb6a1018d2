// The command frame's helpers and the C-data form of bnCreateTask, linked
// with the command's own source.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "frame.h"
#include "octave_host.h"
#include "rtsys.h"
#include "task.h"

bool bnCreateTask(char *name, double deadline, double priority, CodeFcn codeFcn);
// The trailing data pointer selects this overload, which returns nothing; it is the one the tests
// below call.
void bnCreateTask(char *name, double deadline, double priority, CodeFcn codeFcn, void *data);

namespace {

double code(int, void *) { return 0.0; }
double firstPriority(UserTask *t) { return t->priority; }

// Sets up the least a creation needs here: the two registries and a priority function, with rtsys
// pointing at this object. The destructor body clears rtsys before the member sys is destroyed,
// and sys then frees the lists and the tasks created in the test.
struct Kernel {
  RTsys sys;
  Kernel() {
    sys.taskList = new List("taskList", nullptr);
    sys.handlerList = new List("handlerList", nullptr);
    sys.priorityFcn = firstPriority;
    rtsys = &sys;
  }
  ~Kernel() { rtsys = nullptr; }
  UserTask *last() {
    // The registry holds DataNodes that carry the tasks, not the tasks themselves, so the task is
    // reached through data. An empty list gives null.
    DataNode *dn = static_cast<DataNode *>(sys.taskList->getLast());
    return dn ? static_cast<UserTask *>(dn->data) : nullptr;
  }
};

TEST(Frame, IntegersTruncateTowardZeroAndSaturate) {
  EXPECT_EQ(toInt(2.9), 2);
  EXPECT_EQ(toInt(-0.5), 0);
  EXPECT_EQ(toInt(-2.9), -2);
  // NaN has no nearest integer and becomes 0, while values beyond the range stop at the nearest
  // int limit.
  EXPECT_EQ(toInt(NAN), 0);
  EXPECT_EQ(toInt(INFINITY), INT_MAX);
  EXPECT_EQ(toInt(-INFINITY), INT_MIN);
  EXPECT_EQ(toInt(1e20), INT_MAX);
  EXPECT_EQ(toInt(-1e20), INT_MIN);
  // The fraction is dropped first, which leaves exactly INT_MAX.
  EXPECT_EQ(toInt(2147483647.5), INT_MAX);
  EXPECT_EQ(toInt(-2147483648.0), INT_MIN);
}

TEST(Frame, NamesAreReadAsAtMost99Characters) {
  octaveHostStart();
  // One name fills the limit exactly; the other has 103 characters, and its last four must be cut
  // off.
  std::string exact(99, 'a'), longer = std::string(99, 'b') + "tail";
  char buf[NAME_LENGTH];
  mxArray *a = mxCreateString(exact.c_str());
  readName(a, buf);
  EXPECT_EQ(std::string(buf), exact);
  mxDestroyArray(a);
  a = mxCreateString(longer.c_str());
  readName(a, buf);
  EXPECT_EQ(std::string(buf), std::string(99, 'b'));
  mxDestroyArray(a);
  // A value that is not text reads as an empty name.
  a = mxCreateDoubleScalar(1);
  readName(a, buf);
  EXPECT_EQ(std::string(buf), "");
  mxDestroyArray(a);
}

void reportLong(void *msg) {
  errorReportf("X: name '%s'!", static_cast<std::string *>(msg)->c_str());
}
// The text contains conversion specifiers but comes with no arguments, so it must be printed as it
// stands and not used as a format.
void reportVerbatim(void *) { errorReport("100% sure %s %d %n"); }
void noticeVerbatim(void *) { notice("50% %s\n"); }

TEST(Frame, ReportsAreFramedFlaggedAndPrintedWhole) {
  Kernel k;
  // Far longer than the 99 characters readName keeps, to show that a report does not shorten the
  // text it formats.
  std::string name(1000, 'n');
  EXPECT_EQ(captureOutput(reportLong, &name), "??? X: name '" + name + "'!\n\n");
  EXPECT_TRUE(k.sys.error);
  EXPECT_EQ(captureOutput(reportVerbatim, nullptr), "??? 100% sure %s %d %n\n\n");
  // Reset by hand because the reports above set the flag; otherwise the last check could not show
  // that a notice leaves it alone.
  k.sys.error = false;
  EXPECT_EQ(captureOutput(noticeVerbatim, nullptr), "50% %s\n");
  EXPECT_FALSE(k.sys.error);
}

struct Call {
  std::string name;
  double deadline, priority;
  void *data;
};

// captureOutput takes a function with one void pointer, so the arguments travel in a Call.
void createWithData(void *p) {
  Call *c = static_cast<Call *>(p);
  bnCreateTask(&c->name[0], c->deadline, c->priority, code, c->data);
}

TEST(CreateTask, CDataFormStoresTheCodeFunctionAndThePointer) {
  Kernel k;
  // A local variable can serve as task data because ~Task does not free or read the data pointer.
  int payload = 7;
  Call ok{std::string(300, 'c'), -4.0, 2.0, &payload};
  EXPECT_EQ(captureOutput(createWithData, &ok), "");
  UserTask *t = k.last();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(std::string(t->name), ok.name);  // no buffer between a C caller and the record
  EXPECT_EQ(t->data, &payload);
  EXPECT_EQ(t->codeFcn, code);
  EXPECT_EQ(t->codeFcnMATLAB, nullptr);
  EXPECT_EQ(t->dataMATLAB, nullptr);
  // The worker leaves the deadline as given.
  EXPECT_EQ(t->deadline, -4.0);
  // The budget starts out equal to the deadline.
  EXPECT_EQ(t->budget, -4.0);
  EXPECT_EQ(t->id, 1);

  // A refused creation sets no data on the task created before.
  int other = 8;
  // A priority of 0.0 is not positive, so the creation is refused. The different data pointer
  // would show if it were written to the last task in the registry, which is still the first one.
  Call refused{"x", 1.0, 0.0, &other};
  EXPECT_EQ(captureOutput(createWithData, &refused),
            "??? bnCreate(Periodic)Task: Priorities are supposed to be positive real numbers!\n\n");
  EXPECT_EQ(k.last(), t);
  EXPECT_EQ(t->data, &payload);
  EXPECT_EQ(k.sys.nbrOfTasks, 1);
}

}  // namespace
