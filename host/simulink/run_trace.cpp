// What a run keeps and tells: the trace of its passes and the stats of what it cost.
#include "run_trace.h"

#include <cstring>

namespace sfun_host {

namespace {

// Gathers a run's passes in plain vectors and turns them into Octave structs once, when the run is
// over. setUp fixes the shape by block and port and comes before record, which appends one time
// and one row per port; toStruct reads them back through portsCell. The stats are filled in by the
// loop and only converted here.
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

void Trace::setUp(TraceMode mode, const std::vector<std::vector<int>> &inWidths,
                  const std::vector<std::vector<int>> &outWidths) {
  mode_ = mode;
  t_.clear();
  // Starting from empty ports drops rows of an earlier setUp, so they match the cleared t_.
  u_.assign(inWidths.size(), {});
  y_.assign(outWidths.size(), {});
  for (size_t b = 0; b < inWidths.size(); b++) {
    u_[b].resize(inWidths[b].size());
    for (size_t p = 0; p < inWidths[b].size(); p++) u_[b][p].width = inWidths[b][p];
  }
  for (size_t b = 0; b < outWidths.size(); b++) {
    y_[b].resize(outWidths[b].size());
    for (size_t p = 0; p < outWidths[b].size(); p++) y_[b][p].width = outWidths[b][p];
  }
}

void Trace::record(double t, const std::vector<const Ports *> &u, const std::vector<const Ports *> &y,
                   bool changed) {
  // A skipped pass leaves out its time as well, so t_ and the ports' rows stay in step.
  if (mode_ == TRACE_NONE || (mode_ == TRACE_CHANGES && !changed)) return;
  t_.push_back(t);
  for (size_t b = 0; b < u_.size(); b++) {
    for (size_t p = 0; p < u_[b].size(); p++)
      u_[b][p].rows.insert(u_[b][p].rows.end(), (*u[b])[p].begin(), (*u[b])[p].end());
    for (size_t p = 0; p < y_[b].size(); p++)
      y_[b][p].rows.insert(y_[b][p].rows.end(), (*y[b])[p].begin(), (*y[b])[p].end());
  }
}

mxArray *Trace::portsCell(const std::vector<PortTrace> &ports) const {
  size_t rows = t_.size();
  mxArray *c = mxCreateCellMatrix(1, ports.size());
  for (size_t p = 0; p < ports.size(); p++) {
    size_t w = static_cast<size_t>(ports[p].width);
    mxArray *m = mxCreateDoubleMatrix(rows, w, mxREAL);
    double *d = mxGetPr(m);
    // Rows lie end to end, while Octave stores by column: with 3 rows of width 2, row 1's elements
    // rows[2] and rows[3] go to d[1] and d[4].
    for (size_t r = 0; r < rows; r++)
      for (size_t k = 0; k < w; k++) d[k * rows + r] = ports[p].rows[r * w + k];
    mxSetCell(c, p, m);
  }
  return c;
}

mxArray *Trace::toStruct(mxArray *state) const {
  const char *fields[] = {"t", "u", "y", "state"};
  mxArray *tr = mxCreateStructMatrix(1, 1, 4, fields);
  size_t k = t_.size();
  mxArray *t = mxCreateDoubleMatrix(k, 1, mxREAL);
  if (k) std::memcpy(mxGetPr(t), t_.data(), sizeof(double) * k);
  mxSetField(tr, 0, "t", t);
  mxArray *u = mxCreateCellMatrix(1, u_.size()), *y = mxCreateCellMatrix(1, y_.size());
  for (size_t b = 0; b < u_.size(); b++) mxSetCell(u, b, portsCell(u_[b]));
  for (size_t b = 0; b < y_.size(); b++) mxSetCell(y, b, portsCell(y_[b]));
  mxSetField(tr, 0, "u", u);
  mxSetField(tr, 0, "y", y);
  mxSetField(tr, 0, "state", state);
  return tr;
}

mxArray *RunStats::toStruct(size_t recorded) const {
  const char *fields[] = {"passes", "instants", "recorded", "method_calls", "wall", "blocks", "user", "driver"};
  mxArray *s = mxCreateStructMatrix(1, 1, 8, fields);
  double wall = seconds(ended - started);
  double b = seconds(blocks), u = seconds(user);
  // Values pair with fields by position, so both lists keep one order. The driver's share is the
  // remainder: wall 10, blocks 6 and user 3 leave 1.
  double values[] = {static_cast<double>(passes), static_cast<double>(instants), static_cast<double>(recorded),
                     static_cast<double>(methodCalls), wall, b, u, wall - b - u};
  for (int i = 0; i < 8; i++) mxSetField(s, 0, fields[i], mxCreateDoubleScalar(values[i]));
  return s;
}

}  // namespace sfun_host
