// The simulation loop behind sim_blocks: takes the blocks, runs their methods and the user's code pass by pass, ends every block.
#ifndef BRANNIC_RUN_LOOP_H
#define BRANNIC_RUN_LOOP_H

#include <exception>
#include <set>
#include <string>
#include <vector>

#include "block_tables.h"
#include "mex.h"
#include "run_args.h"
#include "run_trace.h"

namespace sfun_host {

class Run {
 public:
  Run() = default;
  ~Run();
  Run(const Run &) = delete;
  Run &operator=(const Run &) = delete;

  // Takes the arguments of sfun_host ('run', ...) and the blocks and runs.
  // Then every live block it was given is terminated and the references to
  // the modules' images are given back, also when an argument, a block or
  // the user's code failed. Returns "" or the text of the run's own error
  // for the caller to raise; an error of user code (an interrupt too) goes
  // on as it came.
  std::string execute(int nrhs, const mxArray *prhs[]);

  // After a run without error: trace, state and stats, for Octave.
  void results(mxArray *out[3]);

 private:
  struct Block {
    ListedBlock listed;
    const SfunMethods *methods = nullptr;  // in an image the run took a reference to
    std::vector<int> inWidth, outWidth;
    int nzc = 0;
    Ports u, y;  // this pass's inputs and outputs
  };
  struct Module {
    std::string name;
    std::vector<FoundTable> tables;
    std::string refusal;
  };
  struct Held {
    const SfunMethods *methods;
    void *ref;
  };

  std::string takeBlocks();
  std::string takeTable(Block &b);
  std::string takeArguments(int nrhs, const mxArray *prhs[]);
  void prepare();
  std::exception_ptr endAll(std::string *err);
  void giveBack();
  SimStruct *instance(const Block &b);
  void runMethod(Block &b, const char *(*method)(SimStruct *, double), SimStruct *S, double t);
  void outputs(Block &b, double t);
  double zeroCrossings(Block &b, double t);
  void callUser(double t, std::set<double> &asked);
  void takeInputs(const mxArray *u);
  void defaultInputs();
  bool sameAsLast() const;
  void keepLast();
  double locate(Block &b, double t, double te);
  void loop();

  std::vector<ListedBlock> listed_;
  std::vector<Block> blocks_;
  std::vector<Module> modules_;
  std::vector<Held> held_;

  double stoptime_ = 0.0;
  const mxArray *userfcn_ = nullptr;
  int userResults_ = 3;
  const mxArray *state_ = nullptr;  // the argument, or the user's last result
  mxArray *ownState_ = nullptr;     // that result, ours to free
  TraceMode mode_ = TRACE_FULL;
  std::vector<double> zc_;

  // The previous pass, for the end of an instant and the reduced trace.
  bool haveLast_ = false;
  std::vector<Ports> lastU_, lastY_;
  std::vector<double> lastZc_;

  Trace trace_;
  RunStats stats_;
};

}  // namespace sfun_host

#endif
