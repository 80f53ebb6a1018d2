/*
 * Turns dialog values into checked numbers, and manages how a network is found and how its nodes
 * end. publish writes the address into the workspace and enters the network in a module-wide set;
 * unpublish consults that set, so it withdraws only what publish put there. At termination
 * unpublish comes before destroyNodes, so that the global no longer leads to nodes being freed.
 */
#include "netblock.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "callout.h"
#include "memory.h"
#include "publish.h"
#include "value.h"

namespace netblock {

namespace {
// Networks whose global this module put into the workspace.
std::set<RTnetwork *> published;
}  // namespace

const char *const OUT_OF_MEMORY = "Out of memory";

bool sizeBeyondRange(const mxArray *p) { return isScalar(p) && beyondIntRange(mxGetPr(p)[0]); }

uint64_t nodeBytes(int arrays, uint64_t levels) {
  // A queue's record and its copied name ("postprocQ" is the longest).
  const uint64_t queue = sizeof(List) + 16;
  return static_cast<uint64_t>(arrays) * sizeof(double) + sizeof(NWnode *) + sizeof(NWnode) +
         5 * queue + levels * sizeof(double);
}

bool isScalar(const mxArray *p) {
  return p && mxIsDouble(p) && !mxIsComplex(p) && !mxIsSparse(p) && mxGetM(p) == 1 &&
         mxGetN(p) == 1;
}

bool isDoubleArray(const mxArray *p) { return p && mxIsDouble(p) && !mxIsSparse(p); }

// On failure *out is left unset. For example, -2.7 gives -2, while NaN is refused.
bool truncInt(double v, int *out) {
  if (!std::isfinite(v)) return false;
  double t = std::trunc(v);
  // INT_MIN itself is refused, so a caller may subtract 1 from the result without overflow, as the
  // wired block does with its codes.
  if (t < static_cast<double>(INT_MIN) + 1.0 || t > static_cast<double>(INT_MAX)) return false;
  *out = static_cast<int>(t);
  return true;
}

int readInt(const mxArray *p, int fallback) {
  int v;
  if (isScalar(p) && truncInt(mxGetPr(p)[0], &v)) return v;
  return fallback;
}

double readDouble(const mxArray *p, double fallback) {
  return isScalar(p) ? mxGetPr(p)[0] : fallback;
}

void publish(RTnetwork *nw) {
  mxArray *lhs[1] = {nullptr};
  callOctave(1, lhs, 0, nullptr, "gcbh");
  double handle = 0.0;
  if (lhs[0] && mxIsDouble(lhs[0]) && mxGetNumberOfElements(lhs[0]) >= 1)
    handle = mxGetPr(lhs[0])[0];
  if (lhs[0]) mxDestroyArray(lhs[0]);

  char text[64];
  snprintf(text, sizeof text, "%p", static_cast<void *>(nw));
  mxArray *args[3] = {mxCreateDoubleScalar(handle), mxCreateString("UserData"),
                      mxCreateString(text)};
  callOctave(0, nullptr, 3, args, "set_param");
  for (mxArray *a : args) mxDestroyArray(a);

  mxArray *g = mxCreateDoubleScalar(0.0);
  // The pointer's bytes are stored, not its numeric value; publishedAddress copies them back the
  // same way.
  std::memcpy(mxGetPr(g), &nw, sizeof nw);
  char name[32];
  snprintf(name, sizeof name, "_nwsys_%d", nw->networkNbr);
  // The user may have put a value of their own there, whose delete method
  // would run inside the assignment: it goes at the end of the entry point.
  holdGlobal(name);
  mexPutVariable("global", name, g);
  mxDestroyArray(g);
  published.insert(nw);
}

std::string unpublish(RTnetwork *nw) {
  // A set-up that failed before publish has no entry here, and the empty name tells the caller to
  // remove nothing.
  if (!published.erase(nw)) return "";
  char name[32];
  snprintf(name, sizeof name, "_nwsys_%d", nw->networkNbr);
  withdrawAddress(name, nw);
  return name;
}

void destroyNodes(RTnetwork *nw) {
  if (!nw->nodes) return;
  for (int i = 0; i < nw->nbrOfNodes; i++) {
    NWnode *node = nw->nodes[i];
    // The array starts zeroed, so entries that an interrupted set-up never reached are null.
    if (!node) continue;
    List *queues[5] = {node->preprocQ, node->inputQ, node->outputQ, node->postprocQ,
                       node->switchQ};
    for (List *q : queues) {
      if (!q) continue;
      while (Node *n = q->getFirst()) {
        // Unlinked before it is destroyed, so that getFirst moves on to the next frame and the
        // loop ends.
        q->removeNode(n);
        destroyFrame(static_cast<NWmsg *>(n));
      }
      delete q;
    }
    releaseZeroed(node->signalLevels);
    delete node;
  }
  releaseZeroed(nw->nodes);
  nw->nodes = nullptr;
}

}  // namespace netblock
