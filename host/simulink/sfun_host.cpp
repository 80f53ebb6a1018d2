// sfun_host: the block host stand-in's own state and its simulation loop.
//
//   h = sfun_host ('new')                    % a fresh block handle
//   varargout = sfun_host ('call', h, module, verb, args...)
//                                            % module (verb, h, args...) with gcbh = h
//   h = sfun_host ('current')                % the block whose method runs; [] if none
//   sfun_host ('set', h, value), v = sfun_host ('get', h)   % a block's UserData
//   [trace, state, stats, err] = sfun_host ('run', blocks, stoptime, userfcn, state, tracemode)
//   n = sfun_host ('heap')                   % heap bytes in use (tests)
//
// 'run' is the loop behind sim_blocks.m, which checks the arguments and
// raises err when it is not empty. The loop runs the blocks' methods
// through the tables their modules hand out (sfun_methods.h), so a pass
// costs one call of the user's function and plain calls of the methods,
// whatever the length of the run.
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audit.h"
#include "mex.h"
#include "sfun_methods.h"

extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

// ---------------------------------------------------------------- registry

double nextHandle = 0.0;
std::vector<double> current;           // handles of the blocks whose methods run
std::map<double, mxArray *> userData;  // persistent copies

// gcbh answers the innermost block method running.
class Current {
 public:
  explicit Current(double h) { current.push_back(h); }
  ~Current() { current.pop_back(); }
  Current(const Current &) = delete;
  Current &operator=(const Current &) = delete;
};

// mexErrMsgTxt raises an Octave error and does not come back.
[[noreturn]] void usage(const char *msg) {
  mexErrMsgTxt(msg);
  __builtin_unreachable();
}

bool isRealScalar(const mxArray *a) {
  return a && mxIsDouble(a) && !mxIsComplex(a) && !mxIsSparse(a) && mxGetNumberOfElements(a) == 1;
}

double handleArg(const mxArray *a) {
  if (!isRealScalar(a)) usage("a block handle is a real scalar");
  return mxGetPr(a)[0];
}

std::string textArg(const mxArray *a, const char *what) {
  if (!a || !mxIsChar(a)) usage(what);
  char *s = mxArrayToString(a);
  std::string out = s ? s : "";
  mxFree(s);
  return out;
}

void setUserData(double h, const mxArray *v) {
  mxArray *copy = duplicateValue(v);
  mexMakeArrayPersistent(copy);
  auto it = userData.find(h);
  if (it != userData.end()) {
    mxDestroyArray(it->second);
    it->second = copy;
  } else {
    userData[h] = copy;
  }
}

mxArray *getUserData(double h) {
  auto it = userData.find(h);
  return it == userData.end() ? mxCreateDoubleMatrix(0, 0, mxREAL) : duplicateValue(it->second);
}

// ---------------------------------------------------------------- the loop

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// An error of the run's own: the blocks are terminated, then it is raised.
struct RunError {
  std::string text;
};

enum TraceMode { TRACE_FULL = 0, TRACE_CHANGES = 1, TRACE_NONE = 2 };

const int MAX_PASSES = 10000;  // passes at one instant before the run counts as stuck
const int MAX_CRAWL = 100;     // smallest steps in a row for a block that stays due

struct Module {
  std::string name;
  const SfunMethods *methods;
};

struct Block {
  std::string module;
  double handle;
  const SfunMethods *methods;
  std::vector<int> inWidth, outWidth;
  int nzc;
  std::vector<std::vector<double>> u, y;  // this pass's inputs and outputs, by port
};

// Time spent, by whom.
struct Spent {
  Clock::duration blocks{}, user{};
};

class Timer {
 public:
  explicit Timer(Clock::duration &into) : into_(into), t0_(Clock::now()) {}
  ~Timer() { into_ += Clock::now() - t0_; }
  Timer(const Timer &) = delete;
  Timer &operator=(const Timer &) = delete;

 private:
  Clock::duration &into_;
  Clock::time_point t0_;
};

std::string format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char *fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

// One column per pass of each port, kept by row until the run ends.
struct PortTrace {
  int width = 0;
  std::vector<double> rows;
};

class Run {
 public:
  Run(const mxArray *blocks, double stoptime, const mxArray *userfcn, const mxArray *state, int mode)
      : stoptime_(stoptime), userfcn_(userfcn), state_(const_cast<mxArray *>(state)), mode_(mode) {
    size_t nb = mxGetNumberOfElements(blocks);
    for (size_t b = 0; b < nb; b++) {
      const mxArray *s = mxGetCell(blocks, b);
      Block blk;
      blk.module = textArg(mxGetField(s, 0, "name"), "sim_blocks: a block's name is a text");
      const mxArray *h = mxGetField(s, 0, "handle");
      blk.handle = isRealScalar(h) ? mxGetPr(h)[0] : std::numeric_limits<double>::quiet_NaN();
      blk.methods = nullptr;
      blk.nzc = 0;
      blocks_.push_back(blk);
    }
  }

  ~Run() {
    if (ownsState_ && state_) mxDestroyArray(state_);
  }

  Run(const Run &) = delete;
  Run &operator=(const Run &) = delete;

  // Runs, then terminates every block and lets go of the modules, also when
  // the user's function raised an error, which goes on afterwards.
  std::string execute() {
    std::string err;
    try {
      acquire();
      loop();
    } catch (const RunError &e) {
      err = e.text;
    } catch (...) {
      std::exception_ptr raised = std::current_exception();
      terminateAll(nullptr);
      releaseAll();
      std::rethrow_exception(raised);
    }
    terminateAll(err.empty() ? &err : nullptr);
    releaseAll();
    return err;
  }

  mxArray *takeState() {
    mxArray *s = state_;
    if (!ownsState_) s = duplicateValue(s);
    ownsState_ = false;
    state_ = nullptr;
    return s;
  }

  mxArray *trace(mxArray *state) const;
  mxArray *stats() const;

 private:
  void acquire();
  void releaseAll();
  void terminateAll(std::string *err);
  SimStruct *instance(const Block &b);
  void runMethod(Block &b, const char *(*method)(SimStruct *, double), SimStruct *S, double t);
  void outputs(Block &b, double t);
  double zeroCrossings(Block &b, double t);
  void callUser(double t, std::set<double> &asked);
  void takeInputs(const mxArray *u);
  void defaultInputs();
  void record(double t);
  bool sameAsLast() const;
  void keepLast();
  double locate(Block &b, double t, double te);
  void loop();

  double stoptime_;
  const mxArray *userfcn_;
  mxArray *state_;
  bool ownsState_ = false;
  int mode_;
  int userOutputs_ = 3;
  std::vector<Block> blocks_;
  std::vector<Module> modules_;
  std::vector<double> zc_;

  // The previous pass, for the end of an instant and the reduced trace.
  bool haveLast_ = false;
  std::vector<std::vector<std::vector<double>>> lastU_, lastY_;
  std::vector<double> lastZc_;

  std::vector<double> traceT_;
  std::vector<std::vector<PortTrace>> traceU_, traceY_;

  long passes_ = 0, instants_ = 0, methodCalls_ = 0;
  Spent spent_;
  Clock::time_point started_ = Clock::now(), ended_ = Clock::now();
};

void Run::acquire() {
  for (Block &b : blocks_) {
    const SfunMethods *m = nullptr;
    for (const Module &mod : modules_)
      if (mod.name == b.module) m = mod.methods;
    if (!m) {
      mxArray *verb = mxCreateString("methods");
      mxArray *out[1] = {nullptr};
      mexCallMATLAB(1, out, 1, &verb, b.module.c_str());
      mxDestroyArray(verb);
      bool ok = out[0] && isRealScalar(out[0]);
      if (ok) std::memcpy(&m, mxGetPr(out[0]), sizeof m);
      if (out[0]) mxDestroyArray(out[0]);
      if (!ok || !m) throw RunError{format("sim_blocks: '%s' is not a block module", b.module.c_str())};
      modules_.push_back({b.module, m});
      if (m->version != SFUN_METHODS_VERSION)
        throw RunError{format("sim_blocks: block module '%s' was built for another driver", b.module.c_str())};
    }
    b.methods = m;
    SimStruct *S = instance(b);
    for (int p = 0; p < S->numInputPorts; p++) b.inWidth.push_back(S->inputWidth[p] > 0 ? S->inputWidth[p] : 0);
    for (int p = 0; p < S->numOutputPorts; p++) b.outWidth.push_back(S->outputWidth[p] > 0 ? S->outputWidth[p] : 0);
    b.nzc = S->numNonsampledZCs > 0 ? S->numNonsampledZCs : 0;
    b.y.assign(b.outWidth.size(), {});
    for (size_t p = 0; p < b.outWidth.size(); p++) b.y[p].assign(b.outWidth[p], 0.0);
  }
  size_t nb = blocks_.size();
  zc_.assign(nb, 0.0);
  traceU_.assign(nb, {});
  traceY_.assign(nb, {});
  for (size_t b = 0; b < nb; b++) {
    // A pass gets past the zero-crossing methods only with inputs as wide as
    // the ports, so the trace's widths are the ports'.
    traceU_[b].resize(blocks_[b].inWidth.size());
    for (size_t p = 0; p < blocks_[b].inWidth.size(); p++) traceU_[b][p].width = blocks_[b].inWidth[p];
    traceY_[b].resize(blocks_[b].outWidth.size());
    for (size_t p = 0; p < blocks_[b].outWidth.size(); p++) traceY_[b][p].width = blocks_[b].outWidth[p];
  }

  if (userfcn_) {
    // As many results as the function gives, up to three; a negative count
    // (varargout, anonymous functions) asks for all three.
    mxArray *in = const_cast<mxArray *>(userfcn_);
    mxArray *out[1] = {nullptr};
    mexCallMATLAB(1, out, 1, &in, "nargout");
    double n = out[0] && isRealScalar(out[0]) ? mxGetPr(out[0])[0] : -1;
    if (out[0]) mxDestroyArray(out[0]);
    userOutputs_ = n < 0 || n >= 3 ? 3 : n < 1 ? 1 : static_cast<int>(n);
  }
}

void Run::releaseAll() {
  for (const Module &mod : modules_) {
    try {
      mxArray *verb = mxCreateString("release");
      mexCallMATLAB(0, nullptr, 1, &verb, mod.name.c_str());
      mxDestroyArray(verb);
    } catch (...) {
      // The module stays loaded; nothing else is lost.
    }
  }
  modules_.clear();
}

// Every block still alive, once each; the first error status goes to err.
void Run::terminateAll(std::string *err) {
  ended_ = Clock::now();
  for (Block &b : blocks_) {
    if (!b.methods) continue;
    try {
      SimStruct *S = b.methods->find(b.handle);
      if (!S) continue;
      const char *msg;
      {
        Current c(b.handle);
        msg = b.methods->terminate(S);
      }
      if (msg && err && err->empty()) *err = msg;
    } catch (...) {
      // The block's own callout failed; the other blocks still end.
    }
  }
}

SimStruct *Run::instance(const Block &b) {
  SimStruct *S = b.methods->find(b.handle);
  if (!S) throw RunError{b.module + ": no such block (terminated or never started)"};
  return S;
}

// One method at t, timed, with gcbh answering the block; its error status
// ends the run.
void Run::runMethod(Block &b, const char *(*method)(SimStruct *, double), SimStruct *S, double t) {
  const char *msg;
  {
    Timer timer(spent_.blocks);
    Current c(b.handle);
    msg = method(S, t);
    methodCalls_++;
  }
  if (msg) throw RunError{msg};
}

void Run::outputs(Block &b, double t) {
  SimStruct *S = instance(b);
  runMethod(b, b.methods->outputs, S, t);
  for (size_t p = 0; p < b.y.size(); p++)
    std::memcpy(b.y[p].data(), S->outputs[p], sizeof(double) * b.y[p].size());
}

// The smallest zero-crossing signal at t from the block's inputs u; Inf
// when it has none.
double Run::zeroCrossings(Block &b, double t) {
  SimStruct *S = instance(b);
  if (b.u.size() != b.inWidth.size())
    throw RunError{format("%s: %d input port signal(s) expected, %d given", b.module.c_str(),
                          static_cast<int>(b.inWidth.size()), static_cast<int>(b.u.size()))};
  for (size_t p = 0; p < b.u.size(); p++) {
    if (b.u[p].size() != static_cast<size_t>(b.inWidth[p]))
      throw RunError{format("%s: input port %d takes a real double vector of %d element(s)",
                            b.module.c_str(), static_cast<int>(p + 1), b.inWidth[p])};
    std::memcpy(S->inputs[p], b.u[p].data(), sizeof(double) * b.u[p].size());
  }
  runMethod(b, b.methods->zeroCrossings, S, t);
  if (b.nzc == 0) return std::numeric_limits<double>::infinity();
  // The smallest, NaN only when all are, as min has it.
  double z = S->zcs[0];
  for (int i = 1; i < b.nzc; i++)
    if (S->zcs[i] < z || z != z) z = S->zcs[i];
  return z;
}

mxArray *rowVector(const std::vector<double> &v) {
  mxArray *a = mxCreateDoubleMatrix(1, v.size(), mxREAL);
  if (!v.empty()) std::memcpy(mxGetPr(a), v.data(), sizeof(double) * v.size());
  return a;
}

bool isNumberClass(mxClassID id) {
  switch (id) {
    case mxDOUBLE_CLASS: case mxSINGLE_CLASS: case mxINT8_CLASS: case mxUINT8_CLASS:
    case mxINT16_CLASS: case mxUINT16_CLASS: case mxINT32_CLASS: case mxUINT32_CLASS:
    case mxINT64_CLASS: case mxUINT64_CLASS: case mxLOGICAL_CLASS: case mxCHAR_CLASS:
      return true;
    default:
      return false;
  }
}

// This host keeps, until the MEX call ends, a note of every data pointer
// read straight from a value the interpreter made; over a long run those
// notes pile up. A value's data is therefore read from a copy of our own.
class OwnCopy {
 public:
  explicit OwnCopy(const mxArray *a) : copy_(mxIsSparse(a) ? duplicateValue(a) : mxDuplicateArray(a)) {}
  ~OwnCopy() { mxDestroyArray(copy_); }
  OwnCopy(const OwnCopy &) = delete;
  OwnCopy &operator=(const OwnCopy &) = delete;
  const mxArray *get() const { return copy_; }

 private:
  mxArray *copy_;
};

// A port value as a row of doubles, as double (x(:).') gives it; false for
// what is no real number array.
bool readPort(const mxArray *a, std::vector<double> &out) {
  if (!a) {
    out.clear();
    return true;
  }
  if (mxIsComplex(a) || mxIsSparse(a) || !isNumberClass(mxGetClassID(a))) return false;
  size_t n = mxGetNumberOfElements(a);
  out.resize(n);
  if (n == 0) return true;
  OwnCopy copy(a);
  const void *d = mxGetData(copy.get());
  switch (mxGetClassID(a)) {
#define BRANNIC_PORT_CASE(id, type) \
  case id:                          \
    for (size_t i = 0; i < n; i++) out[i] = static_cast<double>(static_cast<const type *>(d)[i]); \
    return true;
    BRANNIC_PORT_CASE(mxDOUBLE_CLASS, double)
    BRANNIC_PORT_CASE(mxSINGLE_CLASS, float)
    BRANNIC_PORT_CASE(mxINT8_CLASS, int8_t)
    BRANNIC_PORT_CASE(mxUINT8_CLASS, uint8_t)
    BRANNIC_PORT_CASE(mxINT16_CLASS, int16_t)
    BRANNIC_PORT_CASE(mxUINT16_CLASS, uint16_t)
    BRANNIC_PORT_CASE(mxINT32_CLASS, int32_t)
    BRANNIC_PORT_CASE(mxUINT32_CLASS, uint32_t)
    BRANNIC_PORT_CASE(mxINT64_CLASS, int64_t)
    BRANNIC_PORT_CASE(mxUINT64_CLASS, uint64_t)
    BRANNIC_PORT_CASE(mxLOGICAL_CLASS, mxLogical)
    BRANNIC_PORT_CASE(mxCHAR_CLASS, mxChar)
#undef BRANNIC_PORT_CASE
    default:
      return false;
  }
}

// Inputs as a cell per block, each a cell of port vectors (a block's value
// alone is its one port; for a single block the value alone is its cell).
void Run::takeInputs(const mxArray *u) {
  size_t nb = blocks_.size();
  bool cell = u && mxIsCell(u);
  if (!cell && nb != 1) throw RunError{"sim_blocks: USERFCN must return a cell of inputs, one per block"};
  size_t n = cell ? mxGetNumberOfElements(u) : 1;
  if (n != nb)
    throw RunError{format("sim_blocks: USERFCN returned inputs for %d block(s), %d expected",
                          static_cast<int>(n), static_cast<int>(nb))};
  for (size_t b = 0; b < nb; b++) {
    Block &blk = blocks_[b];
    const mxArray *ub = cell ? mxGetCell(u, b) : u;
    bool ports = ub && mxIsCell(ub);
    size_t np = ports ? mxGetNumberOfElements(ub) : 1;
    blk.u.resize(np);
    for (size_t p = 0; p < np; p++) {
      const mxArray *v = ports ? mxGetCell(ub, p) : ub;
      if (!readPort(v, blk.u[p])) {
        int width = p < blk.inWidth.size() ? blk.inWidth[p] : 0;
        throw RunError{format("%s: input port %d takes a real double vector of %d element(s)",
                              blk.module.c_str(), static_cast<int>(p + 1), width)};
      }
    }
  }
}

// Without user code: zeros on one port as wide as the first output.
void Run::defaultInputs() {
  for (Block &b : blocks_) {
    b.u.resize(1);
    b.u[0].assign(b.y.empty() ? 0 : b.y[0].size(), 0.0);
  }
}

// Times asked for: real numbers after t, of any numeric class.
void keepTimes(const mxArray *a, double t, std::set<double> &asked) {
  if (!a || !mxIsNumeric(a) || mxIsComplex(a)) return;
  std::vector<double> v;
  if (mxIsSparse(a)) {
    // The nonzeros; a zero is never after t.
    OwnCopy copy(a);
    const double *pr = mxGetPr(copy.get());
    mwIndex nz = mxGetJc(copy.get())[mxGetN(copy.get())];
    v.assign(pr, pr + nz);
  } else if (!readPort(a, v)) {
    return;
  }
  for (double x : v)
    if (x > t) asked.insert(x);
}

void Run::callUser(double t, std::set<double> &asked) {
  mxArray *y = mxCreateCellMatrix(1, blocks_.size());
  for (size_t b = 0; b < blocks_.size(); b++) {
    mxArray *ports = mxCreateCellMatrix(1, blocks_[b].y.size());
    for (size_t p = 0; p < blocks_[b].y.size(); p++) mxSetCell(ports, p, rowVector(blocks_[b].y[p]));
    mxSetCell(y, b, ports);
  }
  mxArray *in[4] = {const_cast<mxArray *>(userfcn_), mxCreateDoubleScalar(t), y, state_};
  mxArray *out[3] = {nullptr, nullptr, nullptr};
  {
    Timer timer(spent_.user);
    try {
      mexCallMATLAB(userOutputs_, out, 4, in, "feval");
    } catch (...) {
      mxDestroyArray(in[1]);
      mxDestroyArray(y);
      throw;
    }
  }
  mxDestroyArray(in[1]);
  mxDestroyArray(y);
  if (userOutputs_ >= 2 && out[1]) {
    if (ownsState_ && state_) mxDestroyArray(state_);
    state_ = out[1];
    ownsState_ = true;
  }
  try {
    takeInputs(out[0]);
    if (userOutputs_ >= 3) keepTimes(out[2], t, asked);
  } catch (...) {
    if (out[0]) mxDestroyArray(out[0]);
    if (out[2]) mxDestroyArray(out[2]);
    throw;
  }
  if (out[0]) mxDestroyArray(out[0]);
  if (out[2]) mxDestroyArray(out[2]);
}

bool Run::sameAsLast() const {
  if (!haveLast_) return false;
  for (size_t b = 0; b < blocks_.size(); b++) {
    // NaN differs from itself, as isequal has it.
    if (blocks_[b].u != lastU_[b] || blocks_[b].y != lastY_[b]) return false;
  }
  return true;
}

void Run::keepLast() {
  size_t nb = blocks_.size();
  lastU_.resize(nb);
  lastY_.resize(nb);
  for (size_t b = 0; b < nb; b++) {
    lastU_[b] = blocks_[b].u;
    lastY_[b] = blocks_[b].y;
  }
  lastZc_ = zc_;
  haveLast_ = true;
}

void Run::record(double t) {
  if (mode_ == TRACE_NONE) return;
  if (mode_ == TRACE_CHANGES && sameAsLast()) return;
  traceT_.push_back(t);
  for (size_t b = 0; b < blocks_.size(); b++) {
    const Block &blk = blocks_[b];
    for (size_t p = 0; p < blk.u.size(); p++)
      traceU_[b][p].rows.insert(traceU_[b][p].rows.end(), blk.u[p].begin(), blk.u[p].end());
    for (size_t p = 0; p < blk.y.size(); p++)
      traceY_[b][p].rows.insert(traceY_[b][p].rows.end(), blk.y[p].begin(), blk.y[p].end());
  }
}

// t + signal can miss the event time by a rounding step when the two are
// far apart; close to it the difference is exact, so one or two corrections
// land on it. The zero-crossing method only samples the unchanged inputs.
double Run::locate(Block &b, double t, double te) {
  if (b.nzc == 0) return te;
  for (int k = 0; k < 3; k++) {
    double z = zeroCrossings(b, te);
    if (z == 0 || !(te + z > t) || te + z == te) break;
    te += z;
  }
  return te;
}

void Run::loop() {
  size_t nb = blocks_.size();
  std::set<double> asked;  // times the code asked for, not yet reached
  int crawl = 0;
  double t = 0.0;
  started_ = Clock::now();
  while (true) {
    instants_++;
    int passes = 0;
    bool firstOfInstant = true;
    while (true) {
      for (Block &b : blocks_) outputs(b, t);
      if (userfcn_)
        callUser(t, asked);
      else
        defaultInputs();
      for (size_t b = 0; b < nb; b++) zc_[b] = zeroCrossings(blocks_[b], t);
      passes_++;
      record(t);
      // Another pass at this instant while an event is due now, unless the
      // last pass changed nothing (such a block has no event of its own ahead).
      bool allAhead = true;
      for (double z : zc_) allAhead = allAhead && z > 0;
      bool same = !firstOfInstant && sameAsLast() && zc_ == lastZc_;
      keepLast();
      if (allAhead || same) break;
      firstOfInstant = false;
      if (++passes >= MAX_PASSES)
        throw RunError{format("sim_blocks: no progress after %d passes at t = %.17g", passes, t)};
    }
    if (t >= stoptime_) break;
    double tn = stoptime_;
    int first = -1;
    double te = 0.0;
    for (size_t b = 0; b < nb; b++)
      if (zc_[b] > 0 && (first < 0 || t + zc_[b] < te)) {
        first = static_cast<int>(b);
        te = t + zc_[b];
      }
    if (first >= 0) tn = std::fmin(tn, locate(blocks_[first], t, te));
    asked.erase(asked.begin(), asked.upper_bound(t));
    if (!asked.empty()) tn = std::fmin(tn, *asked.begin());
    // A block whose signal stays at 0 has an event that the present cannot
    // resolve (a transmission a rounding step short of its end): step just
    // past it. Nothing pending at 1e6 and beyond, and a block that stays
    // due step after step, are left to the next step.
    bool due = false;
    for (double z : zc_) due = due || z <= 0;
    double next = std::nextafter(t, std::numeric_limits<double>::infinity());
    if (due && t < 1e6 && crawl < MAX_CRAWL) {
      tn = std::fmin(tn, next);
      crawl++;
    } else {
      crawl = 0;
    }
    // The event lies closer than time can resolve: take the smallest step.
    if (!(tn > t)) tn = next;
    t = tn;
  }
}

mxArray *traceMatrix(const PortTrace &pt, size_t rows) {
  size_t w = static_cast<size_t>(pt.width);
  mxArray *m = mxCreateDoubleMatrix(rows, w, mxREAL);
  double *d = mxGetPr(m);
  for (size_t r = 0; r < rows; r++)
    for (size_t c = 0; c < w; c++) d[c * rows + r] = pt.rows[r * w + c];
  return m;
}

mxArray *Run::trace(mxArray *state) const {
  const char *fields[] = {"t", "u", "y", "state"};
  mxArray *tr = mxCreateStructMatrix(1, 1, 4, fields);
  size_t k = traceT_.size();
  mxArray *t = mxCreateDoubleMatrix(k, 1, mxREAL);
  if (k) std::memcpy(mxGetPr(t), traceT_.data(), sizeof(double) * k);
  mxSetField(tr, 0, "t", t);
  size_t nb = blocks_.size();
  mxArray *u = mxCreateCellMatrix(1, nb), *y = mxCreateCellMatrix(1, nb);
  for (size_t b = 0; b < nb; b++) {
    const std::vector<PortTrace> &tu = traceU_[b];
    mxArray *ub = mxCreateCellMatrix(1, tu.size());
    for (size_t p = 0; p < tu.size(); p++) mxSetCell(ub, p, traceMatrix(tu[p], k));
    mxSetCell(u, b, ub);
    mxArray *yb = mxCreateCellMatrix(1, traceY_[b].size());
    for (size_t p = 0; p < traceY_[b].size(); p++) mxSetCell(yb, p, traceMatrix(traceY_[b][p], k));
    mxSetCell(y, b, yb);
  }
  mxSetField(tr, 0, "u", u);
  mxSetField(tr, 0, "y", y);
  mxSetField(tr, 0, "state", state ? duplicateValue(state) : mxCreateDoubleMatrix(0, 0, mxREAL));
  return tr;
}

mxArray *Run::stats() const {
  const char *fields[] = {"passes", "instants", "recorded", "method_calls", "wall", "blocks", "user", "driver"};
  mxArray *s = mxCreateStructMatrix(1, 1, 8, fields);
  double wall = seconds(ended_ - started_);
  double blocks = seconds(spent_.blocks), user = seconds(spent_.user);
  double values[] = {static_cast<double>(passes_), static_cast<double>(instants_),
                     static_cast<double>(traceT_.size()), static_cast<double>(methodCalls_),
                     wall, blocks, user, wall - blocks - user};
  for (int i = 0; i < 8; i++) mxSetField(s, 0, fields[i], mxCreateDoubleScalar(values[i]));
  return s;
}

void runVerb(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nrhs != 6 || !mxIsCell(prhs[1]) || !isRealScalar(prhs[2]) || !isRealScalar(prhs[5]))
    usage("run takes blocks, a stop time, a user function, a state and a trace mode");
  const mxArray *userfcn = mxIsEmpty(prhs[3]) ? nullptr : prhs[3];
  Run run(prhs[1], mxGetPr(prhs[2])[0], userfcn, prhs[4], static_cast<int>(mxGetPr(prhs[5])[0]));
  std::string err = run.execute();
  mxArray *state = run.takeState();
  mxArray *out[4] = {nullptr, nullptr, nullptr, nullptr};
  if (err.empty()) {
    out[0] = run.trace(state);
    out[1] = state;
  } else {
    out[0] = mxCreateDoubleMatrix(0, 0, mxREAL);
    out[1] = mxCreateDoubleMatrix(0, 0, mxREAL);
    mxDestroyArray(state);
  }
  out[2] = run.stats();
  out[3] = mxCreateString(err.c_str());
  for (int i = 0; i < 4; i++) {
    if (i < (nlhs > 0 ? nlhs : 1))
      plhs[i] = out[i];
    else
      mxDestroyArray(out[i]);
  }
}

// ---------------------------------------------------------------- entry

void callVerb(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nrhs < 4) usage("call takes a handle, a module, a verb and its arguments");
  // The module judges the handle; gcbh then answers NaN for one that is none.
  double h = isRealScalar(prhs[1]) ? mxGetPr(prhs[1])[0] : std::numeric_limits<double>::quiet_NaN();
  std::string module = textArg(prhs[2], "a block module is named by a text");
  std::vector<mxArray *> args;
  args.push_back(const_cast<mxArray *>(prhs[3]));
  args.push_back(const_cast<mxArray *>(prhs[1]));
  for (int i = 4; i < nrhs; i++) args.push_back(const_cast<mxArray *>(prhs[i]));
  int nout = nlhs > 0 ? nlhs : 1;
  Current c(h);
  mexCallMATLAB(nout, plhs, static_cast<int>(args.size()), args.data(), module.c_str());
}

double heapBytes() {
  if (__sanitizer_get_current_allocated_bytes) return static_cast<double>(__sanitizer_get_current_allocated_bytes());
  struct mallinfo2 mi = mallinfo2();
  return static_cast<double>(mi.uordblks + mi.hblkhd);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void mexFunction(int nlhs, mxArray *plhs[],
                                                                    int nrhs, const mxArray *prhs[]) {
  // The handles, the running blocks and the UserData must outlive any clear.
  static bool locked = false;
  if (!locked) {
    mexLock();
    locked = true;
  }
  std::string verb = nrhs >= 1 && mxIsChar(prhs[0]) ? textArg(prhs[0], "") : "";
  if (verb == "run") {
    runVerb(nlhs, plhs, nrhs, prhs);
  } else if (verb == "call") {
    callVerb(nlhs, plhs, nrhs, prhs);
  } else if (verb == "new") {
    nextHandle += 1.0;
    plhs[0] = mxCreateDoubleScalar(nextHandle);
  } else if (verb == "current") {
    plhs[0] = current.empty() ? mxCreateDoubleMatrix(0, 0, mxREAL) : mxCreateDoubleScalar(current.back());
  } else if (verb == "set") {
    if (nrhs != 3) usage("set takes a handle and a value");
    setUserData(handleArg(prhs[1]), prhs[2]);
  } else if (verb == "get") {
    if (nrhs != 2) usage("get takes a handle");
    plhs[0] = getUserData(handleArg(prhs[1]));
  } else if (verb == "heap") {
    plhs[0] = mxCreateDoubleScalar(heapBytes());
  } else {
    usage("unknown call of the block host");
  }
}
