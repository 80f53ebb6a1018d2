## -*- texinfo -*-
## @deftypefn {} {} message_road (@var{protocol})
## The message road: MATLAB values cross a wired network block under the
## given protocol (1 CSMA/CD, 2 CSMA with priorities, 3 round robin,
## 4 bandwidth shares, 5 slot schedule, 6 switched; default 1).
##
## Part 1: plain code on four nodes sends a scalar, a matrix, a struct and a
## broadcast text with @code{bnSendMsg2} on a schedule and takes every
## delivery with @code{bnGetMsg2}.  Part 2: a task of one kernel sends to the
## network handler of another with @code{bnSendMsg} and @code{bnGetMsg}; the
## example plays the kernel block (two stand-in kernels) and routes their
## triggers.  Each part prints one row per delivery.
## @end deftypefn
function message_road (protocol)
  if (nargin < 1)
    protocol = 1;
  endif
  names = {"CSMA/CD", "CSMA with priorities", "round robin", "bandwidth shares", ...
           "slot schedule", "switched"};
  if (! (isnumeric (protocol) && isscalar (protocol) && any (fix (protocol) == 1:6)))
    error ("message_road: PROTOCOL must be 1 to 6");
  endif
  protocol = fix (protocol);

  printf ("The message road over a wired network, protocol %d (%s)\n", protocol, names{protocol});
  printf ("1000 units/s, minimum frame 16 units, messages of 200 units\n\n");

  ## Part 1: plain code, no kernel.
  sends = struct ("t", {0.10, 0.35, 0.60, 0.85}, "from", {1, 2, 4, 3}, "to", {3, 4, 1, 0},
                  "value", {42, magic(3), struct("id", 7, "name", "pump", "levels", [0.5 0.75]), ...
                            "hello, everyone"});
  blk = sfun_start ("bnnetwork", wired (protocol, 1, 4));
  st = struct ("sends", sends, "k", 1, "u", zeros (1, 4), "last", zeros (1, 4),
               "got", {cell(0, 3)});
  [~, st] = sim_blocks (blk, 3, @plain_step, st);
  printf ("Part 1: plain code on 4 nodes (bnSendMsg2 / bnGetMsg2)\n");
  print_table (sends, st.got);

  ## Part 2: task to task through two kernels, on nodes 1 and 2 of network 2.
  sends = struct ("t", {0.10, 0.40, 0.70}, "from", {1, 1, 1}, "to", {2, 2, 2},
                  "value", {-1.5, [1 2; 3 4], struct("cmd", "open", "valve", 3)});
  blk = sfun_start ("bnnetwork", wired (protocol, 2, 3));
  K = zeros (1, 2);
  unwind_protect
    for n = 1:2
      K(n) = kernel_standin ("create");
      bnCreateTask ("controller", 1, 1, "road_task_code");
      bnCreateInterruptHandler ("nwhandler", 1, "road_handler_code");
      bnInitNetwork (2, n, "nwhandler");
      kernel_standin ("bind");
    endfor
    st = struct ("sends", sends, "k", 1, "u", zeros (1, 3), "last", zeros (1, 3),
                 "got", {cell(0, 3)}, "K", K);
    [~, st] = sim_blocks (blk, 3, @kernel_step, st);
  unwind_protect_cleanup
    kernel_standin ("destroy", "all");
  end_unwind_protect
  printf ("\nPart 2: task 'controller' (kernel on node 1) to handler 'nwhandler' (kernel on node 2)\n");
  printf ("(bnSendMsg / bnGetMsg)\n");
  print_table (sends, st.got);
endfunction

## Dialog parameters of a wired block of that many nodes: shares of 2/5 for
## node 1 and 1/5 for the others, slots of 1/4 s in node order, a shared
## switch pool that retransmits when full.
function p = wired (protocol, network, nodes)
  shares = [0.4, 0.6 / (nodes - 1) * ones(1, nodes - 1)];
  p = {protocol, network, nodes, 1000, 16, 0, shares, 250, 1:nodes, 4096, 1, 1};
endfunction

## One pass of the plain code: the sends that are due, then one take for every
## receive trigger that flipped.
function [u, st, tnext] = plain_step (t, y, st)
  while (st.k <= numel (st.sends) && t >= st.sends(st.k).t)
    m = st.sends(st.k);
    st.u(m.from) = bnSendMsg2 (1, m.from, m.to, m.value, 200, 0, 1);
    st.k += 1;
  endwhile
  rcv = y{1}{1};
  for r = find (rcv != st.last)
    st.got(end+1, :) = {r, t, bnGetMsg2(1, r, 1)};
  endfor
  st.last = rcv;
  [u, tnext] = next_step (st);
endfunction

## One pass of the kernel block: the sender's task code runs at its times
## and its send trigger goes to the block's input of node 1; a flip of node
## 2's receive trigger runs the receiving kernel's network handler.
function [u, st, tnext] = kernel_step (t, y, st)
  while (st.k <= numel (st.sends) && t >= st.sends(st.k).t)
    m = st.sends(st.k);
    kernel_standin ("select", st.K(1));
    kernel_standin ("set", "time", t);
    kernel_standin ("set", "running", "controller");
    road_task_code (1, setfield (m, "network", 2));
    kernel_standin ("set", "running", "");
    trig = kernel_standin ("state").sendTriggers;
    st.u(1) = trig(1);
    st.k += 1;
  endwhile
  rcv = y{1}{1};
  if (rcv(2) != st.last(2))
    kernel_standin ("select", st.K(2));
    kernel_standin ("set", "time", t);
    kernel_standin ("set", "running", "nwhandler");
    st.got(end+1, :) = {2, t, road_handler_code(1, 2)};
    kernel_standin ("set", "running", "");
  endif
  st.last = rcv;
  [u, tnext] = next_step (st);
endfunction

function [u, tnext] = next_step (st)
  u = st.u;
  tnext = [];
  if (st.k <= numel (st.sends))
    tnext = st.sends(st.k).t;
  endif
endfunction

## One row per delivery, matched to the oldest send to that receiver (or
## broadcast) that carried the same value.
function print_table (sends, got)
  printf ("  %-6s  %-8s  %-8s  %-12s  %-10s  %s\n", "sender", "receiver", "sent at", ...
          "delivered at", "latency", "value received = value sent");
  used = cell (1, numel (sends));
  ok = 0;
  for k = 1:rows (got)
    r = got{k, 1};
    s = 0;
    for j = 1:numel (sends)
      if ((sends(j).to == r || (sends(j).to == 0 && sends(j).from != r))
          && ! any (used{j} == r) && isequal (sends(j).value, got{k, 3}))
        s = j;
        break;
      endif
    endfor
    if (s == 0)
      printf ("  %-6s  %-8d  %-8s  %-12.6f  %-10s  %s\n", "?", r, "?", got{k, 2}, "?", ...
              "no (nothing like it was sent)");
      continue;
    endif
    used{s}(end+1) = r;
    same = isequal (class (sends(s).value), class (got{k, 3}));
    ok += same;
    printf ("  %-6d  %-8d  %-8.4f  %-12.6f  %-10.6f  %s (%s)\n", sends(s).from, r, sends(s).t, ...
            got{k, 2}, got{k, 2} - sends(s).t, ifelse (same, "yes", "no"), describe (got{k, 3}));
  endfor
  printf ("  %d of %d messages delivered equal to what was sent\n", ok, rows (got));
endfunction

function r = ifelse (c, a, b)
  if (c)
    r = a;
  else
    r = b;
  endif
endfunction

function d = describe (v)
  if (ischar (v))
    d = sprintf ("'%s'", v);
  elseif (isnumeric (v) && isscalar (v))
    d = sprintf ("%g", v);
  else
    d = sprintf ("%s %s", strjoin (arrayfun (@num2str, size (v), "UniformOutput", false), "x"), class (v));
  endif
endfunction
