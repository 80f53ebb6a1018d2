## [t, errs] = step_errors (blk, u, t, T)
## Runs the block's output and zero-crossing methods from time t on, each
## time stepping to its next event, on the input ports of cell u, until T
## (returned as t). errs holds the message of every error that the output
## method raised, in order; stepping goes on after each.
function [t, errs] = step_errors (blk, u, t, T)
  errs = {};
  while (t < T)
    try
      sfun_outputs (blk, t);
    catch err
      errs{end+1} = err.message;
    end_try_catch
    t = min (T, t + sfun_zc (blk, t, u{:}));
  endwhile
endfunction
