// bench_wired(frames, nodes, protocols, every): drives the wired block through its
// own methods, compiled into this module, and prints frames per second,
// engine runs per frame, the cost of one output step that runs the engine,
// and the allocations made inside the block's methods. A small event loop
// plays the host: it lands on every event time (now + zero-crossing signal),
// queues frames at their send times as bnSendMsg2 does and flips the send
// triggers, and takes delivered frames as bnGetMsg2 does.
//
// Traffic: frame k (length 100, minimum frame size 64, rate 1e6 units/s) is
// sent at k * 200 us by node k mod nodes to the next node, so the medium is
// half loaded and a frame takes 100 us; with every > 0, each every-th frame
// is a broadcast (one copy per other node, the only allocations an engine
// run may make). Defaults: 100000 frames; 2, 8, 32 and 128 nodes; CSMA_CD
// and SWITCHED (dialog codes 1 and 6); no broadcasts.
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

// The block itself, with its host glue under another name.
#define moduleEntry bnnetwork_entry
#include "../network/bnnetwork.cpp"
#undef moduleEntry

namespace bench {

// Allocations made while counting is on: this module's own operator new,
// which the block's code compiled in here uses.
static long allocations = 0;
static bool counting = false;

}  // namespace bench

// Left out in the sanitizer build, whose runtime keeps its own books on
// every operator new and delete.
#ifndef BRANNIC_AUDIT
#define BENCH_COUNTS_ALLOCATIONS 1
void *operator new(std::size_t n) {
  if (bench::counting) bench::allocations++;
  if (void *p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void *operator new[](std::size_t n) { return operator new(n); }
void *operator new(std::size_t n, const std::nothrow_t &) noexcept {
  if (bench::counting) bench::allocations++;
  return std::malloc(n ? n : 1);
}
void *operator new[](std::size_t n, const std::nothrow_t &t) noexcept { return operator new(n, t); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
#endif

namespace bench {

const int LENGTH = 100;
const double RATE = 1e6;
const double GAP = 2e-4;

struct Result {
  double seconds;
  long runs;
  long steps;
  long delivered;
  long allocations;
  double outputSeconds;  // spent in output steps that ran the engine
};

// Equal bandwidth shares; one slot of 10 frames per node in turn; a switch
// pool that never fills.
mxArray *dialog(int protocol, int nodes) {
  double values[12] = {static_cast<double>(protocol), 900, static_cast<double>(nodes), RATE,
                       64, 0, 0, 10.0 * LENGTH, 0, 1e9, 1, 1};
  mxArray *c = mxCreateCellMatrix(1, 12);
  for (int k = 0; k < 12; k++) mxSetCell(c, k, mxCreateDoubleScalar(values[k]));
  mxArray *shares = mxCreateDoubleMatrix(1, nodes, mxREAL);
  mxArray *schedule = mxCreateDoubleMatrix(1, nodes, mxREAL);
  for (int i = 0; i < nodes; i++) {
    mxGetPr(shares)[i] = 1.0 / nodes;
    mxGetPr(schedule)[i] = i + 1;
  }
  mxDestroyArray(mxGetCell(c, 6));
  mxSetCell(c, 6, shares);
  mxDestroyArray(mxGetCell(c, 8));
  mxSetCell(c, 8, schedule);
  return c;
}

// Engine runs that the next output step makes (the output method's own rule).
int pendingRuns(RTnetwork *nw, double t) {
  int runs = 0;
  for (int i = 0; i < nw->nbrOfNodes; i++)
    if (std::fabs(nw->inputs[i] - nw->oldInputs[i]) > 0.1) runs++;
  if (runs == 0 && t >= nw->nextHit) runs = 1;
  return runs;
}

bool run(int protocol, int nodes, long frames, long every, Result *res) {
  mxArray *params = dialog(protocol, nodes);
  std::string msg = sfun_glue::start(900.0, params);
  mxDestroyArray(params);
  if (!msg.empty()) {
    mexPrintf("bench_wired: set-up failed: %s\n", msg.c_str());
    return false;
  }
  SimStruct *S = sfun_glue::instances[900.0];
  RTnetwork *nw = static_cast<RTnetwork *>(ssGetUserData(S));
  double *u = S->inputs[0];
  std::vector<double> seen(nodes, 0.0);
  *res = Result();
  allocations = 0;
  long sent = 0;
  long expected = 0;
  double t = 0.0;
  auto begin = std::chrono::steady_clock::now();
  while (sent < frames || res->delivered < expected) {
    for (int pass = 0; pass < 1000; pass++) {
      S->t = t;
      int runs = pendingRuns(nw, t);
      res->runs += runs;
      res->steps++;
      counting = runs > 0;
      auto a = std::chrono::steady_clock::now();
      mdlOutputs(S, 0);
      if (runs > 0)
        res->outputSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
      counting = false;
      res->allocations = allocations;
      // Receivers take their frames when their trigger flips.
      for (int i = 0; i < nodes; i++) {
        if (nw->rcvOutputs[i] == seen[i]) continue;
        seen[i] = nw->rcvOutputs[i];
        while (Node *n = nw->nodes[i]->postprocQ->getFirst()) {
          nw->nodes[i]->postprocQ->removeNode(n);
          destroyFrame(static_cast<NWmsg *>(n));
          res->delivered++;
        }
      }
      while (sent < frames && sent * GAP <= t) {
        int from = static_cast<int>(sent % nodes);
        NWmsg *m = new NWmsg();
        m->sender = from;
        bool bcast = every > 0 && sent % every == every - 1;
        m->receiver = bcast ? -1 : (from + 1) % nodes;
        expected += bcast ? nodes - 1 : 1;
        m->length = LENGTH;
        m->priority = from;
        m->timestamp = nw->time;
        nw->nodes[from]->preprocQ->appendNode(m);
        u[from] = u[from] == 0.0 ? 1.0 : 0.0;
        sent++;
      }
      mdlZeroCrossings(S);
      if (S->zcs[0] > 0) break;
    }
    double next = t + S->zcs[0];
    if (sent < frames && sent * GAP < next) next = sent * GAP;
    if (!(next > t)) next = t + 1e-12;
    t = next;
  }
  res->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  sfun_glue::terminate(S);
  return true;
}

}  // namespace bench

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  long frames = nrhs >= 1 ? static_cast<long>(mxGetScalar(prhs[0])) : 100000;
  std::vector<int> nodeCounts = {2, 8, 32, 128};
  if (nrhs >= 2) {
    nodeCounts.clear();
    for (size_t k = 0; k < mxGetNumberOfElements(prhs[1]); k++)
      nodeCounts.push_back(static_cast<int>(mxGetPr(prhs[1])[k]));
  }
  std::vector<int> protocols = {1, 6};  // CSMA_CD, SWITCHED (dialog codes)
  if (nrhs >= 3) {
    protocols.clear();
    for (size_t k = 0; k < mxGetNumberOfElements(prhs[2]); k++)
      protocols.push_back(static_cast<int>(mxGetPr(prhs[2])[k]));
  }
  long every = nrhs >= 4 ? static_cast<long>(mxGetScalar(prhs[3])) : 0;
  const char *names[] = {"", "CSMA_CD", "CSMA_PRIO", "ROUND_ROBIN", "BANDWIDTH_SHARE",
                         "SLOT_SCHEDULE", "SWITCHED"};
  mexPrintf("%-15s %6s %9s %12s %10s %10s %12s %11s\n", "protocol", "nodes", "frames",
            "frames/s", "runs/frame", "us/run", "ns/run/node", "allocs/run");
  if (every > 0) mexPrintf("(every %ld-th frame a broadcast; frames counts every copy taken)\n", every);
  for (int protocol : protocols) {
    for (int nodes : nodeCounts) {
      bench::Result r;
      if (!bench::run(protocol, nodes, frames, every, &r)) return;
      double perRun = r.runs ? r.outputSeconds / r.runs : 0.0;
      char allocs[32] = "-";
#ifdef BENCH_COUNTS_ALLOCATIONS
      snprintf(allocs, sizeof allocs, "%.3f", static_cast<double>(r.allocations) / r.runs);
#endif
      mexPrintf("%-15s %6d %9ld %12.0f %10.2f %10.3f %12.2f %11s\n",
                protocol >= 1 && protocol <= 6 ? names[protocol] : "?", nodes, r.delivered,
                r.delivered / r.seconds, static_cast<double>(r.runs) / r.delivered, perRun * 1e6,
                perRun * 1e9 / nodes, allocs);
    }
  }
}
