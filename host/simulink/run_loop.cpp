// The simulation loop behind sim_blocks: takes the blocks, runs their methods and the user's code pass by pass, ends every block.
#include "run_loop.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>

#include "block_handle.h"
#include "block_registry.h"
#include "callout.h"
#include "module.h"
#include "text.h"
#include "value.h"

namespace sfun_host {

namespace {

// An error of the run's own: the blocks are terminated, then it is raised.
struct RunError {
  std::string text;
};

const int MAX_PASSES = 10000;  // passes at one instant before the run counts as stuck
const int MAX_CRAWL = 100;     // smallest steps in a row for a block that stays due

const char *const GONE = "no such block (terminated or never started)";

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
  explicit OwnCopy(const mxArray *a) : copy_(handOut(a)) {}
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

}  // namespace

Run::~Run() {
  giveBack();
  if (ownState_) mxDestroyArray(ownState_);
}

std::string Run::execute(int nrhs, const mxArray *prhs[]) {
  std::string err;
  std::exception_ptr raised;
  try {
    // Every block that can be found is taken before any error is told, so
    // that each one ends; the list's shape, then the other arguments, then
    // the blocks themselves are told first. The user's function is looked
    // at last, since Octave is asked about it.
    std::string list = readBlockList(prhs[1], &listed_);
    std::string blocks = takeBlocks();
    std::string args = takeArguments(nrhs, prhs);
    err = !list.empty() ? list : !args.empty() ? args : blocks;
    if (err.empty() && userfcn_) err = userResults(userfcn_, &userResults_);
    if (err.empty()) {
      prepare();
      loop();
    }
  } catch (const RunError &e) {
    err = e.text;
  } catch (...) {
    raised = std::current_exception();
  }
  std::exception_ptr ending = endAll(err.empty() && !raised ? &err : nullptr);
  if (raised) std::rethrow_exception(raised);
  // What a block's terminate raised (an error of user code it called, an
  // interrupt that came meanwhile) goes on once every block has ended.
  if (ending) std::rethrow_exception(ending);
  return err;
}

void Run::results(mxArray *out[3]) {
  // Both copies come from the state's source, none from the other.
  mxArray *traced = state_ ? handOut(state_) : mxCreateDoubleMatrix(0, 0, mxREAL);
  mxArray *state = ownState_ ? ownState_ : state_ ? handOut(state_) : mxCreateDoubleMatrix(0, 0, mxREAL);
  ownState_ = nullptr;
  state_ = nullptr;
  out[0] = trace_.toStruct(traced);
  out[1] = state;
  out[2] = stats_.toStruct(trace_.rows());
}

// Every listed block's table and instance; "" or the first block that has none.
std::string Run::takeBlocks() {
  std::string first;
  for (const ListedBlock &l : listed_) {
    blocks_.emplace_back();
    Block &b = blocks_.back();
    b.listed = l;
    std::string refusal;
    if (!l.named)
      refusal = formatText("sim_blocks: block %d of BLOCKS: the name of its module is not a text", l.index);
    else if (!l.validHandle)
      refusal = formatText("sim_blocks: block %d of BLOCKS ('%s'): %s", l.index, l.module.c_str(),
                           BLOCK_HANDLE_EXPECTED);
    else
      refusal = takeTable(b);
    // One block twice would run as two: two inputs a pass, twice the methods.
    for (size_t k = 0; refusal.empty() && k + 1 < blocks_.size(); k++) {
      const ListedBlock &o = blocks_[k].listed;
      if (blocks_[k].methods && o.handle == l.handle)
        refusal = formatText("sim_blocks: blocks %d and %d of BLOCKS are the same block ('%s', handle %.17g)", o.index,
                             l.index, l.module.c_str(), l.handle);
    }
    if (first.empty()) first = refusal;
  }
  return first;
}

// The table of the module whose block the handle is (the process library
// knows which), from an image to which the run has taken a reference.
std::string Run::takeTable(Block &b) {
  const ListedBlock &l = b.listed;
  size_t m = 0;
  while (m < modules_.size() && modules_[m].name != l.module) m++;
  if (m == modules_.size()) {
    modules_.emplace_back();
    modules_.back().name = l.module;
    modules_.back().refusal = findTables(l.module, &modules_.back().tables);
  }
  const Module &mod = modules_[m];
  if (!mod.refusal.empty())
    return formatText("sim_blocks: block %d of BLOCKS ('%s'): %s", l.index, l.module.c_str(), mod.refusal.c_str());
  const FoundTable *t = ownerAmong(mod.tables, l.handle);
  if (!t)
    return formatText("sim_blocks: block %d of BLOCKS ('%s', handle %.17g): %s", l.index, l.module.c_str(), l.handle,
                      GONE);
  bool held = false;
  for (const Held &h : held_) held = held || h.methods == t->methods;
  if (!held) {
    void *ref = referenceTableImage(*t);
    if (!ref) return formatText("sim_blocks: block %d of BLOCKS ('%s'): not a block module", l.index, l.module.c_str());
    held_.push_back(Held{t->methods, ref});
  }
  b.methods = t->methods;
  return "";
}

std::string Run::takeArguments(int nrhs, const mxArray *prhs[]) {
  std::string err = readStopTime(prhs[2], &stoptime_);
  if (err.empty()) err = readUserFunction(prhs[3], &userfcn_);
  state_ = prhs[4];
  if (err.empty()) err = readTraceMode(nrhs - 5, prhs + 5, &mode_);
  return err;
}

void Run::prepare() {
  std::vector<std::vector<int>> in, out;
  for (Block &b : blocks_) {
    SimStruct *S = instance(b);
    for (int p = 0; p < S->numInputPorts; p++) b.inWidth.push_back(S->inputWidth[p] > 0 ? S->inputWidth[p] : 0);
    for (int p = 0; p < S->numOutputPorts; p++) b.outWidth.push_back(S->outputWidth[p] > 0 ? S->outputWidth[p] : 0);
    b.nzc = S->numNonsampledZCs > 0 ? S->numNonsampledZCs : 0;
    b.y.assign(b.outWidth.size(), {});
    for (size_t p = 0; p < b.outWidth.size(); p++) b.y[p].assign(b.outWidth[p], 0.0);
    // A pass gets past the zero-crossing methods only with inputs as wide as
    // the ports, so the trace's widths are the ports'.
    in.push_back(b.inWidth);
    out.push_back(b.outWidth);
  }
  zc_.assign(blocks_.size(), 0.0);
  trace_.setUp(mode_, in, out);
}

// Every block still alive, once each, then the images; the first error
// status goes to err. Returns the first exception a terminate raised.
std::exception_ptr Run::endAll(std::string *err) {
  stats_.ended = Clock::now();
  std::exception_ptr first;
  for (Block &b : blocks_) {
    if (!b.methods) continue;
    try {
      SimStruct *S = b.methods->find(b.listed.handle);
      if (!S) continue;
      std::string msg;
      {
        CurrentBlock c(b.listed.handle);
        const char *m = b.methods->terminate(S);
        if (m) msg = m;
      }
      if (!msg.empty() && err && err->empty()) *err = msg;
    } catch (...) {
      // The other blocks still end.
      if (!first) first = std::current_exception();
    }
  }
  giveBack();
  return first;
}

// This runs in the driver's own code, so a module may go now.
void Run::giveBack() {
  for (Block &b : blocks_) b.methods = nullptr;
  for (const Held &h : held_) dropImageReference(h.ref);
  held_.clear();
}

SimStruct *Run::instance(const Block &b) {
  SimStruct *S = b.methods->find(b.listed.handle);
  if (!S) throw RunError{b.listed.module + ": " + GONE};
  return S;
}

// One method at t, timed, with gcbh answering the block; its error status
// ends the run.
void Run::runMethod(Block &b, const char *(*method)(SimStruct *, double), SimStruct *S, double t) {
  const char *msg;
  {
    Timer timer(stats_.blocks);
    CurrentBlock c(b.listed.handle);
    msg = method(S, t);
    stats_.methodCalls++;
  }
  if (msg) throw RunError{msg};
}

void Run::outputs(Block &b, double t) {
  SimStruct *S = instance(b);
  runMethod(b, b.methods->outputs, S, t);
  // The method may have run user code that ended the block.
  S = instance(b);
  for (size_t p = 0; p < b.y.size(); p++)
    std::memcpy(b.y[p].data(), S->outputs[p], sizeof(double) * b.y[p].size());
}

// The smallest zero-crossing signal at t from the block's inputs u; Inf
// when it has none.
double Run::zeroCrossings(Block &b, double t) {
  SimStruct *S = instance(b);
  if (b.u.size() != b.inWidth.size())
    throw RunError{formatText("%s: %d input port signal(s) expected, %d given", b.listed.module.c_str(),
                              static_cast<int>(b.inWidth.size()), static_cast<int>(b.u.size()))};
  for (size_t p = 0; p < b.u.size(); p++) {
    if (b.u[p].size() != static_cast<size_t>(b.inWidth[p]))
      throw RunError{formatText("%s: input port %d takes a real double vector of %d element(s)",
                                b.listed.module.c_str(), static_cast<int>(p + 1), b.inWidth[p])};
    std::memcpy(S->inputs[p], b.u[p].data(), sizeof(double) * b.u[p].size());
  }
  runMethod(b, b.methods->zeroCrossings, S, t);
  if (b.nzc == 0) return std::numeric_limits<double>::infinity();
  S = instance(b);
  // The smallest, NaN only when all are, as min has it.
  double z = S->zcs[0];
  for (int i = 1; i < b.nzc; i++)
    if (S->zcs[i] < z || z != z) z = S->zcs[i];
  return z;
}

// Inputs as a cell per block, each a cell of port vectors (a block's value
// alone is its one port; for a single block the value alone is its cell).
void Run::takeInputs(const mxArray *u) {
  size_t nb = blocks_.size();
  bool cell = u && mxIsCell(u);
  if (!cell && nb != 1) throw RunError{"sim_blocks: USERFCN must return a cell of inputs, one per block"};
  size_t n = cell ? mxGetNumberOfElements(u) : 1;
  if (n != nb)
    throw RunError{formatText("sim_blocks: USERFCN returned inputs for %d block(s), %d expected",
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
        throw RunError{formatText("%s: input port %d takes a real double vector of %d element(s)",
                                  blk.listed.module.c_str(), static_cast<int>(p + 1), width)};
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

void Run::callUser(double t, std::set<double> &asked) {
  mxArray *y = mxCreateCellMatrix(1, blocks_.size());
  for (size_t b = 0; b < blocks_.size(); b++) {
    mxArray *ports = mxCreateCellMatrix(1, blocks_[b].y.size());
    for (size_t p = 0; p < blocks_[b].y.size(); p++) mxSetCell(ports, p, rowVector(blocks_[b].y[p]));
    mxSetCell(y, b, ports);
  }
  mxArray *in[4] = {const_cast<mxArray *>(userfcn_), mxCreateDoubleScalar(t), y, const_cast<mxArray *>(state_)};
  mxArray *out[3] = {nullptr, nullptr, nullptr};
  {
    Timer timer(stats_.user);
    try {
      callOctave(userResults_, out, 4, in, "feval");
    } catch (...) {
      mxDestroyArray(in[1]);
      mxDestroyArray(y);
      throw;
    }
  }
  mxDestroyArray(in[1]);
  mxDestroyArray(y);
  if (userResults_ >= 2 && out[1]) {
    // The state goes on as the function gave it, unread.
    if (ownState_) mxDestroyArray(ownState_);
    ownState_ = out[1];
    state_ = ownState_;
  }
  try {
    takeInputs(out[0]);
    if (userResults_ >= 3) keepTimes(out[2], t, asked);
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
  std::vector<const Ports *> us(nb), ys(nb);
  for (size_t b = 0; b < nb; b++) {
    us[b] = &blocks_[b].u;
    ys[b] = &blocks_[b].y;
  }
  int crawl = 0;
  double t = 0.0;
  stats_.started = Clock::now();
  while (true) {
    stats_.instants++;
    int passes = 0;
    bool firstOfInstant = true;
    while (true) {
      for (Block &b : blocks_) outputs(b, t);
      if (userfcn_)
        callUser(t, asked);
      else
        defaultInputs();
      for (size_t b = 0; b < nb; b++) zc_[b] = zeroCrossings(blocks_[b], t);
      stats_.passes++;
      bool same = sameAsLast();
      trace_.record(t, us, ys, !same);
      // Another pass at this instant while an event is due now, unless the
      // last pass changed nothing (such a block has no event of its own ahead).
      bool allAhead = true;
      for (double z : zc_) allAhead = allAhead && z > 0;
      bool settled = !firstOfInstant && same && zc_ == lastZc_;
      keepLast();
      if (allAhead || settled) break;
      firstOfInstant = false;
      if (++passes >= MAX_PASSES)
        throw RunError{formatText("sim_blocks: no progress after %d passes at t = %.17g", passes, t)};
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

}  // namespace sfun_host
