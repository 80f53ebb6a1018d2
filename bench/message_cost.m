## -*- texinfo -*-
## @deftypefn {} {} message_cost (@var{n})
## Cost of the message road's commands in one Octave run: @var{n} (default
## 20000) sends and as many takes of delivered frames, kernel-less
## (@code{bnSendMsg2} + @code{bnGetMsg2}) and from a kernel (@code{bnSendMsg}
## + @code{bnGetMsg}), against the same calls made to @code{bench_empty}, a
## command module built the same way that does nothing.  The network's own
## work between send and take is not counted.  Prints microseconds per call
## (the best of three rounds) and the ratios.
## @end deftypefn
function message_cost (n)
  if (nargin < 1)
    n = 20000;
  endif
  value = [1 2 3 4];
  rounds = 3;
  kinds = {"empty0", "send2", "get2", "send", "get"};
  best = struct ();
  for k = 1:numel (kinds)
    best.(kinds{k}) = Inf;
    best.(["empty_" kinds{k}]) = Inf;
  endfor
  for round = 1:rounds
    for k = 1:numel (kinds)
      best.(["empty_" kinds{k}]) = min (best.(["empty_" kinds{k}]), empty_calls (kinds{k}, n, value));
    endfor
    [s, g] = kernelless (n, value);
    best.send2 = min (best.send2, s);
    best.get2 = min (best.get2, g);
    [s, g] = from_kernel (n, value);
    best.send = min (best.send, s);
    best.get = min (best.get, g);
  endfor
  us = @(t) 1e6 * t / n;
  printf ("Message road cost: %d messages of %d doubles, best of %d rounds\n", n, numel (value), rounds);
  printf ("  %-38s %10s %12s\n", "call", "us/call", "empty call");
  calls = {"send2", "r = bnSendMsg2 (1, 1, 2, v, 10, 0, 1)"
          "get2",  "v = bnGetMsg2 (1, 2, 1)"
          "send",  "bnSendMsg ([2 2], v, 10)"
          "get",   "v = bnGetMsg (2)"};
  for k = 1:rows (calls)
    printf ("  %-38s %10.3f %12.3f\n", calls{k, 2}, us (best.(calls{k, 1})), us (best.(["empty_" calls{k, 1}])));
  endfor
  printf ("  %-38s %10s %12.3f\n", "v = bench_empty ()", "", us (best.empty_empty0));
  printf ("Ratios\n");
  pair2 = best.send2 + best.get2;
  pair = best.send + best.get;
  printf ("  %-56s %8.2f\n", "bnSendMsg2 + bnGetMsg2 : the same two calls, empty", ...
          pair2 / (best.empty_send2 + best.empty_get2));
  printf ("  %-56s %8.2f\n", "bnSendMsg2 + bnGetMsg2 : one empty call", pair2 / best.empty_empty0);
  printf ("  %-56s %8.2f\n", "bnSendMsg + bnGetMsg : the same two calls, empty", ...
          pair / (best.empty_send + best.empty_get));
  printf ("  %-56s %8.2f\n", "bnSendMsg + bnGetMsg : one empty call", pair / best.empty_empty0);
endfunction

## n calls of bench_empty with the arguments and results of one command.
function t = empty_calls (kind, n, value)
  tic;
  switch (kind)
    case "send2"
      for k = 1:n
        r = bench_empty (1, 1, 2, value, 10, 0, 1);
      endfor
    case "get2"
      for k = 1:n
        v = bench_empty (1, 2, 1);
      endfor
    case "send"
      for k = 1:n
        bench_empty ([2 2], value, 10);
      endfor
    case "get"
      for k = 1:n
        v = bench_empty (2);
      endfor
    otherwise
      for k = 1:n
        v = bench_empty ();
      endfor
  endswitch
  t = toc;
endfunction

## A fast wired network of two nodes: one engine run per frame, each within
## nanoseconds.
function blk = network (nr)
  blk = sfun_start ("bnnetwork", {1, nr, 2, 1e9, 0, 0, [], 0, [], 0, 0, 0});
endfunction

## Runs the block with the given send triggers until nothing is pending.
function deliver (blk, u)
  t = 0;
  sfun_zc (blk, t, u);
  sfun_outputs (blk, t);
  while (true)
    z = sfun_zc (blk, t, u);
    if (z >= 1e5)
      break;
    endif
    t += max (z, 0);
    sfun_outputs (blk, t);
  endwhile
endfunction

function [send, take] = kernelless (n, value)
  blk = network (1);
  unwind_protect
    tic;
    for k = 1:n
      r = bnSendMsg2 (1, 1, 2, value, 10, 0, 1);
    endfor
    send = toc;
    deliver (blk, [r 0]);
    tic;
    for k = 1:n
      v = bnGetMsg2 (1, 2, 1);
    endfor
    take = toc;
    if (! isequal (v, value))
      error ("message_cost: a message arrived changed");
    endif
  unwind_protect_cleanup
    sfun_terminate (blk);
  end_unwind_protect
endfunction

function [send, take] = from_kernel (n, value)
  blk = network (2);
  K = zeros (1, 2);
  unwind_protect
    for node = 1:2
      K(node) = kernel_standin ("create");
      bnCreateInterruptHandler ("nwhandler", 1, "sin");
      bnInitNetwork (2, node, "nwhandler");
      kernel_standin ("bind");
    endfor
    kernel_standin ("select", K(1));
    bnSendMsg ([2 2], value, 10);
    if (kernel_standin ("state").error)
      error ("message_cost: the kernel could not send");
    endif
    tic;
    for k = 2:n
      bnSendMsg ([2 2], value, 10);
    endfor
    send = toc * n / (n - 1);
    ## n sends flip the trigger n times: make the block see a change
    trig = kernel_standin ("state").sendTriggers;
    deliver (blk, [1 - trig(1) 0]);
    kernel_standin ("select", K(2));
    kernel_standin ("set", "running", "nwhandler");
    tic;
    for k = 1:n
      v = bnGetMsg (2);
    endfor
    take = toc;
    if (! isequal (v, value))
      error ("message_cost: a message arrived changed");
    endif
    kernel_standin ("set", "running", "");
  unwind_protect_cleanup
    sfun_terminate (blk);
    kernel_standin ("destroy", "all");
  end_unwind_protect
endfunction
