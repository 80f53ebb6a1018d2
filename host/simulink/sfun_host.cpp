// sfun_host: the block host stand-in's own state and its simulation loop.
//
//   h = sfun_host ('new')                    % a fresh block handle
//   varargout = sfun_host ('call', h, module, verb, args...)
//                                            % module (verb, h, args...) with gcbh = h
//   h = sfun_host ('current')                % the block whose method runs; [] if none
//   sfun_host ('set', h, value), v = sfun_host ('get', h)   % a block's UserData
//   [trace, state, stats] = sfun_host ('run', blocks, stoptime, userfcn, state, options...)
//   n = sfun_host ('heap')                   % heap bytes in use (tests)
//
// 'run' is the loop behind sim_blocks.m and checks its arguments as
// sim_blocks documents them. The loop runs the blocks' methods through the
// tables their modules hand out (sfun_methods.h), so a pass costs one call
// of the user's function and plain calls of the methods, whatever the
// length of the run.
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <cctype>
#include <chrono>
#include <cstddef>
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
#include "value.h"
#include "mex.h"
#include "module.h"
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

// An Octave error with exactly this text: the run's texts name the
// function the user called, not this module.
[[noreturn]] void raise(const std::string &text) {
  mxArray *args[2] = {mxCreateString("%s"), mxCreateString(text.c_str())};
  mexCallMATLAB(0, nullptr, 2, args, "error");
  // Only an "error" of the user's that returns gets here.
  mexErrMsgTxt(text.c_str());
  __builtin_unreachable();
}

bool isRealScalar(const mxArray *a) {
  return a && mxIsDouble(a) && !mxIsComplex(a) && !mxIsSparse(a) && mxGetNumberOfElements(a) == 1;
}

// A block handle: a finite, integer-valued real scalar.
bool readHandle(const mxArray *a, double *out) {
  if (!isRealScalar(a)) return false;
  double v = mxGetPr(a)[0];
  if (!std::isfinite(v) || std::trunc(v) != v) return false;
  *out = v;
  return true;
}

const char *const HANDLE_EXPECTED = "block handle expected (a finite, integer-valued real scalar)";

double handleArg(const mxArray *a) {
  double v = 0.0;
  if (!readHandle(a, &v)) usage(HANDLE_EXPECTED);
  return v;
}

std::string textOf(const mxArray *a) {
  char *s = mxArrayToString(a);
  std::string out = s ? s : "";
  mxFree(s);
  return out;
}

std::string textArg(const mxArray *a, const char *what) {
  if (!a || !mxIsChar(a)) usage(what);
  return textOf(a);
}

void setUserData(double h, const mxArray *v) {
  mxArray *copy = handOut(v);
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
  return it == userData.end() ? mxCreateDoubleMatrix(0, 0, mxREAL) : handOut(it->second);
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
  const SfunMethods *methods = nullptr;  // NULL for a name that gives no table
  double hold = 0.0;
  void *image = nullptr;                 // our reference to the module's image
  std::string refusal;                   // why it gives none
};

struct Block {
  int index = 0;              // in the list the run was given, from 1
  bool named = false;         // the name is a text
  bool validHandle = false;
  std::string module;
  double handle = 0.0;
  const SfunMethods *methods = nullptr;
  std::vector<int> inWidth, outWidth;
  int nzc = 0;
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

// ---------------------------------------------------------------- tables

// Whether [p, p + len) lies in a readable part of the image of a loaded
// module whose file is `file`: only then may anything be read there.
struct Search {
  std::string file;
  uintptr_t p;
  size_t len;
  std::string path;  // of the image, once found
};

int searchImage(struct dl_phdr_info *info, size_t, void *data) {
  Search *s = static_cast<Search *>(data);
  const char *name = info->dlpi_name ? info->dlpi_name : "";
  const char *base = std::strrchr(name, '/');
  if (s->file != (base ? base + 1 : name)) return 0;
  for (int i = 0; i < info->dlpi_phnum; i++) {
    const ElfW(Phdr) &ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_R)) continue;
    uintptr_t lo = info->dlpi_addr + ph.p_vaddr, hi = lo + ph.p_memsz;
    if (s->p >= lo && s->p < hi && s->len <= hi - s->p) {
      s->path = name;
      return 1;
    }
  }
  return 0;
}

// The path of that image; "" when the range lies in none.
std::string moduleImage(const std::string &module, const void *p, size_t len) {
  Search s{module + ".mex", reinterpret_cast<uintptr_t>(p), len, ""};
  dl_iterate_phdr(searchImage, &s);
  return s.path;
}

// What a table's first fields must hold before the rest may be read.
struct TableHead {
  char tag[16];
  uint32_t version, tableSize, simStructSize, maxPorts;
};
static_assert(offsetof(SfunMethods, find) >= sizeof(TableHead), "the head comes first");

// Lets go of a hold through the module's own call, so that its lock follows
// at once; through the table when that call fails (the name now means
// something else), so that the hold goes all the same.
void letGo(const Module &m) {
  mxArray *args[2] = {mxCreateString("release"), mxCreateDoubleScalar(m.hold)};
  mxArray *failed = mexCallMATLABWithTrap(0, nullptr, 2, args, m.name.c_str());
  mxDestroyArray(args[0]);
  mxDestroyArray(args[1]);
  if (failed) {
    mxDestroyArray(failed);
    if (m.methods) m.methods->release(m.hold);
  }
}

// The table that module `name` hands out, with a hold on it; "" or why there is none.
std::string takeTable(Module &m) {
  const char *none = "not a block module";
  // Only a compiled module is asked: anything else has no table, and
  // asking a function of the user's could do anything.
  mxArray *name = mxCreateString(m.name.c_str());
  mxArray *kind = nullptr;
  mexCallMATLAB(1, &kind, 1, &name, "exist");
  mxDestroyArray(name);
  bool compiled = kind && mxIsNumeric(kind) && mxGetNumberOfElements(kind) == 1 && mxGetScalar(kind) == 3;
  if (kind) mxDestroyArray(kind);
  if (!compiled) return none;

  mxArray *verb = mxCreateString("methods");
  mxArray *out[2] = {nullptr, nullptr};
  mxArray *failed = mexCallMATLABWithTrap(2, out, 1, &verb, m.name.c_str());
  mxDestroyArray(verb);
  if (failed) {
    mxDestroyArray(failed);
    return none;
  }
  const SfunMethods *t = nullptr;
  bool ok = out[0] && isRealScalar(out[0]) && out[1] && isRealScalar(out[1]);
  if (ok) {
    std::memcpy(&t, mxGetPr(out[0]), sizeof t);
    m.hold = mxGetPr(out[1])[0];
  }
  for (mxArray *o : out)
    if (o) mxDestroyArray(o);
  if (!ok) return none;

  // Nothing is read through the address before it is known to lie in the
  // module's own image.
  std::string refusal, path;
  TableHead head;
  if (reinterpret_cast<uintptr_t>(t) % alignof(SfunMethods) != 0 || moduleImage(m.name, t, sizeof head).empty()) {
    refusal = none;
  } else {
    std::memcpy(&head, t, sizeof head);
    if (std::memcmp(head.tag, SFUN_METHODS_TAG, sizeof head.tag) != 0)
      refusal = none;
    else if (head.version != SFUN_METHODS_VERSION || head.tableSize != sizeof(SfunMethods) ||
             head.simStructSize != sizeof(SimStruct) || head.maxPorts != BRANNIC_MAX_PORTS ||
             (path = moduleImage(m.name, t, sizeof(SfunMethods))).empty())
      refusal = "its module was built for another driver";
  }
  // The module's code must stay while the run holds its table, whatever
  // the user's code does to the module.
  if (refusal.empty() && !(m.image = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD))) refusal = none;
  if (!refusal.empty()) {
    letGo(m);
    return refusal;
  }
  m.methods = t;
  return "";
}

// ---------------------------------------------------------------- arguments

// A numeric value of any class as a double; false for anything else.
bool numericScalar(const mxArray *a, double *out) {
  if (!a || !mxIsNumeric(a) || mxIsComplex(a) || mxGetNumberOfElements(a) != 1) return false;
  if (mxIsSparse(a)) {
    *out = mxGetJc(a)[1] > 0 ? mxGetPr(a)[0] : 0.0;
    return true;
  }
  *out = mxGetScalar(a);
  return true;
}

std::string lower(std::string s) {
  for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The trace option after the state: name and value pairs, or one options
// struct. "" or what is wrong with them.
std::string traceMode(int n, const mxArray *const opts[], int *mode) {
  *mode = TRACE_FULL;
  if (n == 0) return "";
  std::vector<std::pair<std::string, const mxArray *>> given;
  if (n == 1 && mxIsStruct(opts[0]) && mxGetNumberOfElements(opts[0]) == 1) {
    for (int k = 0; k < mxGetNumberOfFields(opts[0]); k++)
      given.emplace_back(mxGetFieldNameByNumber(opts[0], k), mxGetFieldByNumber(opts[0], 0, k));
  } else {
    bool pairs = n % 2 == 0;
    for (int k = 0; pairs && k < n; k += 2) pairs = mxIsChar(opts[k]);
    if (!pairs) return "sim_blocks: options come as name and value pairs or as one options struct";
    for (int k = 0; k < n; k += 2) given.emplace_back(textOf(opts[k]), opts[k + 1]);
  }
  const char *modes[] = {"full", "changes", "none"};
  for (const auto &g : given) {
    if (lower(g.first) != "trace") return format("sim_blocks: unknown option '%s'", g.first.c_str());
    int k = -1;
    if (g.second && mxIsChar(g.second)) {
      std::string v = lower(textOf(g.second));
      for (int i = 0; i < 3; i++)
        if (v == modes[i]) k = i;
    }
    if (k < 0) return "sim_blocks: TRACE must be \"full\", \"changes\" or \"none\"";
    *mode = k;
  }
  return "";
}

// ---------------------------------------------------------------- the run

class Run {
 public:
  Run() = default;
  ~Run() {
    if (ownsState_ && state_) mxDestroyArray(state_);
  }

  Run(const Run &) = delete;
  Run &operator=(const Run &) = delete;

  // Takes the arguments and the blocks and runs. Then every live block it
  // was given is terminated and the modules are let go, also when an
  // argument, a block or the user's code failed; that error goes on.
  void execute(int nrhs, const mxArray *prhs[]);

  mxArray *takeState() {
    mxArray *s = state_;
    if (!ownsState_) s = handOut(s);
    ownsState_ = false;
    state_ = nullptr;
    return s;
  }

  mxArray *trace(mxArray *state) const;
  mxArray *stats() const;

 private:
  std::string takeList(const mxArray *blocks);
  std::string takeBlocks();
  std::string takeArguments(int nrhs, const mxArray *prhs[]);
  void prepare();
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

  double stoptime_ = 0.0;
  const mxArray *userfcn_ = nullptr;
  mxArray *state_ = nullptr;
  bool ownsState_ = false;
  int mode_ = TRACE_FULL;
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

void Run::execute(int nrhs, const mxArray *prhs[]) {
  std::string err;
  try {
    // Every block that can be found is taken before any error is told, so
    // that each one ends; the list's shape, then the other arguments, then
    // the blocks themselves are told first.
    std::string list = takeList(prhs[1]);
    std::string blocks = takeBlocks();
    std::string args = takeArguments(nrhs, prhs);
    err = !list.empty() ? list : !args.empty() ? args : blocks;
    if (err.empty()) {
      prepare();
      loop();
    }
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
  if (!err.empty()) raise(err);
}

// The blocks of a block struct (array) or of a cell array of block
// structs; "" or what is wrong with the list. The blocks in a list that is
// wrong are still taken, to be ended.
std::string Run::takeList(const mxArray *list) {
  const char *bad = "sim_blocks: BLOCKS must be a block from sfun_start or a cell array of them";
  bool isStruct = list && mxIsStruct(list), isCell = list && mxIsCell(list);
  if (!isStruct && !isCell) return bad;
  size_t n = mxGetNumberOfElements(list);
  bool ok = n > 0;
  for (size_t i = 0; i < n; i++) {
    const mxArray *s = isStruct ? list : mxGetCell(list, i);
    size_t k = isStruct ? i : 0;
    if (!s || !mxIsStruct(s) || (isCell && mxGetNumberOfElements(s) != 1) || mxGetFieldNumber(s, "name") < 0 ||
        mxGetFieldNumber(s, "handle") < 0) {
      ok = false;
      continue;
    }
    Block b;
    b.index = i + 1;
    const mxArray *name = mxGetField(s, k, "name");
    b.named = name && mxIsChar(name);
    if (b.named) b.module = textOf(name);
    b.validHandle = readHandle(mxGetField(s, k, "handle"), &b.handle);
    blocks_.push_back(b);
  }
  return ok ? "" : bad;
}

// Every block's table and instance; "" or the first block that has none.
std::string Run::takeBlocks() {
  std::string first;
  for (Block &b : blocks_) {
    std::string refusal;
    if (!b.named) {
      refusal = format("sim_blocks: block %d of BLOCKS: the name of its module is not a text", b.index);
    } else if (!b.validHandle) {
      refusal = format("sim_blocks: block %d of BLOCKS ('%s'): %s", b.index, b.module.c_str(), HANDLE_EXPECTED);
    } else {
      size_t m = 0;
      while (m < modules_.size() && modules_[m].name != b.module) m++;
      if (m == modules_.size()) {
        modules_.emplace_back();
        modules_.back().name = b.module;
        modules_.back().refusal = takeTable(modules_.back());
      }
      const Module &mod = modules_[m];
      if (!mod.methods)
        refusal = format("sim_blocks: block %d of BLOCKS ('%s'): %s", b.index, b.module.c_str(), mod.refusal.c_str());
      else if (!mod.methods->find(b.handle))
        refusal = format("sim_blocks: block %d of BLOCKS ('%s', handle %.17g): no such block (terminated or never started)",
                         b.index, b.module.c_str(), b.handle);
      else
        b.methods = mod.methods;
    }
    if (first.empty()) first = refusal;
  }
  return first;
}

std::string Run::takeArguments(int nrhs, const mxArray *prhs[]) {
  double stop = 0.0;
  if (!numericScalar(prhs[2], &stop) || !(stop >= 0)) return "sim_blocks: STOPTIME must be a real scalar >= 0";
  stoptime_ = stop;
  const mxArray *f = prhs[3];
  if (!mxIsEmpty(f) && !mxIsFunctionHandle(f)) return "sim_blocks: USERFCN must be a function handle or []";
  userfcn_ = mxIsEmpty(f) ? nullptr : f;
  state_ = const_cast<mxArray *>(prhs[4]);
  return traceMode(nrhs - 5, prhs + 5, &mode_);
}

void Run::prepare() {
  for (Block &b : blocks_) {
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
    if (!mod.methods) continue;
    letGo(mod);
    // This runs in the driver's own code, so the module may go now.
    dlclose(mod.image);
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
  explicit OwnCopy(const mxArray *a) : copy_(mxIsSparse(a) ? handOut(a) : mxDuplicateArray(a)) {}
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
  mxSetField(tr, 0, "state", state ? handOut(state) : mxCreateDoubleMatrix(0, 0, mxREAL));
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
  if (nrhs < 5) usage("run takes blocks, a stop time, a user function, a state and options");
  Run run;
  run.execute(nrhs, prhs);
  mxArray *state = run.takeState();
  mxArray *out[3] = {run.trace(state), state, run.stats()};
  for (int i = 0; i < 3; i++) {
    if (i < (nlhs > 0 ? nlhs : 1))
      plhs[i] = out[i];
    else
      mxDestroyArray(out[i]);
  }
}

// ---------------------------------------------------------------- entry

void callVerb(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nrhs < 4) usage("call takes a handle, a module, a verb and its arguments");
  double h = handleArg(prhs[1]);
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
  // The handles, the running blocks and the UserData must outlive any clear,
  // and a running loop's code any munlock.
  keepImageForGood();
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
