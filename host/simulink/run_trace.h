// What a run keeps and tells: the trace of its passes and the stats of what it cost.
#ifndef BRANNIC_RUN_TRACE_H
#define BRANNIC_RUN_TRACE_H

#include <chrono>
#include <vector>

#include "mex.h"
#include "run_args.h"

namespace sfun_host {

// One vector per port.
using Ports = std::vector<std::vector<double>>;

class Trace {
 public:
  // Ports as wide as given, by block; a pass's inputs and outputs are as
  // wide as the ports (the loop checks them before a pass is recorded).
  void setUp(TraceMode mode, const std::vector<std::vector<int>> &inWidths,
             const std::vector<std::vector<int>> &outWidths);
  // One pass at t, by block; `changed` whether its inputs or outputs differ
  // from the pass before.
  void record(double t, const std::vector<const Ports *> &u, const std::vector<const Ports *> &y, bool changed);
  size_t rows() const { return t_.size(); }
  // trace.t, .u, .y and .state (`state` becomes the struct's).
  mxArray *toStruct(mxArray *state) const;

 private:
  // One column per element, kept by row until the run ends.
  struct PortTrace {
    int width = 0;
    std::vector<double> rows;
  };
  mxArray *portsCell(const std::vector<PortTrace> &ports) const;

  TraceMode mode_ = TRACE_FULL;
  std::vector<double> t_;
  std::vector<std::vector<PortTrace>> u_, y_;
};

using Clock = std::chrono::steady_clock;

struct RunStats {
  long passes = 0, instants = 0, methodCalls = 0;
  Clock::duration blocks{}, user{};  // time spent in the blocks' methods, in the user's code
  Clock::time_point started = Clock::now(), ended = Clock::now();
  // stats.passes, .instants, .recorded, .method_calls, .wall, .blocks, .user, .driver
  mxArray *toStruct(size_t recorded) const;
};

// Adds the scope's time to a duration.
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

}  // namespace sfun_host

#endif
