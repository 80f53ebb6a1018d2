// Checks of the run's arguments (sim_blocks' texts): the block list, the stop time, the user function, the options.
#include "run_args.h"

#include <cctype>
#include <utility>

#include "block_handle.h"
#include "callout.h"
#include "text.h"

namespace sfun_host {

namespace {

std::string textOf(const mxArray *a) {
  char *s = mxArrayToString(a);
  std::string out = s ? s : "";
  mxFree(s);
  return out;
}

std::string lower(std::string s) {
  for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool isRealScalar(const mxArray *a) {
  return a && mxIsDouble(a) && !mxIsComplex(a) && !mxIsSparse(a) && mxGetNumberOfElements(a) == 1;
}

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

// One result of an Octave function on these arguments; NULL when it raised
// an error or gave none.
mxArray *ask(const char *fname, std::vector<mxArray *> args) {
  mxArray *out[1] = {nullptr};
  mxArray *failed = callOctaveTrapped(1, out, static_cast<int>(args.size()), args.data(), fname);
  if (failed) {
    mxDestroyArray(failed);
    return nullptr;
  }
  return out[0];
}

// The function's name as the user wrote it: @name, or the anonymous
// function's text.
std::string handleText(const mxArray *fcn) {
  mxArray *s = ask("func2str", {const_cast<mxArray *>(fcn)});
  std::string name = s && mxIsChar(s) ? textOf(s) : "";
  if (s) mxDestroyArray(s);
  return name.empty() || name[0] == '@' ? name : "@" + name;
}

// exist (name, kind); 0 for what Octave does not answer with a number.
double exists(const std::string &name, const char *kind) {
  mxArray *n = mxCreateString(name.c_str()), *k = mxCreateString(kind);
  mxArray *r = ask("exist", {n, k});
  mxDestroyArray(n);
  mxDestroyArray(k);
  double v = r && isRealScalar(r) ? mxGetPr(r)[0] : 0.0;
  if (r) mxDestroyArray(r);
  return v;
}

}  // namespace

std::string readBlockList(const mxArray *list, std::vector<ListedBlock> *blocks) {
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
    ListedBlock b;
    b.index = static_cast<int>(i + 1);
    const mxArray *name = mxGetField(s, k, "name");
    b.named = name && mxIsChar(name);
    if (b.named) b.module = textOf(name);
    b.validHandle = readBlockHandle(mxGetField(s, k, "handle"), &b.handle);
    blocks->push_back(b);
  }
  return ok ? "" : bad;
}

std::string readStopTime(const mxArray *a, double *stop) {
  double v = 0.0;
  if (!numericScalar(a, &v) || !(v >= 0)) return "sim_blocks: STOPTIME must be a real scalar >= 0";
  *stop = v;
  return "";
}

std::string readUserFunction(const mxArray *a, const mxArray **fcn) {
  *fcn = nullptr;
  if (mxIsEmpty(a)) return "";
  if (!mxIsFunctionHandle(a)) return "sim_blocks: USERFCN must be a function handle or []";
  *fcn = a;
  return "";
}

std::string userResults(const mxArray *fcn, int *n) {
  // As many results as the function gives, up to three; a count it does
  // not know (varargout, an anonymous function) asks for all three.
  mxArray *count = ask("nargout", {const_cast<mxArray *>(fcn)});
  if (count) {
    double k = isRealScalar(count) ? mxGetPr(count)[0] : -1;
    mxDestroyArray(count);
    *n = k < 0 || k >= 3 ? 3 : k < 1 ? 1 : static_cast<int>(k);
    return "";
  }
  // Octave counts the results of no built-in or compiled function, and of
  // no function that does not exist.
  std::string name = handleText(fcn);
  std::string bare = name.empty() ? name : name.substr(1);
  if (!bare.empty() && exists(bare, "builtin") == 5)
    return formatText("sim_blocks: USERFCN %s is a built-in function; give a function of your own that calls it",
                      name.c_str());
  if (!bare.empty() && exists(bare, "file") == 3) {
    // A compiled function is asked for all three; those it does not set
    // count as not given.
    *n = 3;
    return "";
  }
  return formatText("sim_blocks: USERFCN %s is not a function", name.empty() ? "?" : name.c_str());
}

std::string readTraceMode(int n, const mxArray *const opts[], TraceMode *mode) {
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
    if (lower(g.first) != "trace") return formatText("sim_blocks: unknown option '%s'", g.first.c_str());
    int k = -1;
    if (g.second && mxIsChar(g.second)) {
      std::string v = lower(textOf(g.second));
      for (int i = 0; i < 3; i++)
        if (v == modes[i]) k = i;
    }
    if (k < 0) return "sim_blocks: TRACE must be \"full\", \"changes\" or \"none\"";
    *mode = static_cast<TraceMode>(k);
  }
  return "";
}

}  // namespace sfun_host
