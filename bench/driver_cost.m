## -*- texinfo -*-
## @deftypefn {} {} driver_cost ()
## Cost of a whole simulation run through @code{sim_blocks}, as a user makes
## one: @var{n} nodes on a CSMA/CD bus (1e6 units/s); every 10 ms each node
## sends a 100-unit message to the next one with @code{bnSendMsg2}, at the
## times its code asks for, and the code takes every delivery with
## @code{bnGetMsg2} (minimum frame 64 units, the backoff slot).  Runs 1
## and 4 simulated seconds on 8 nodes and 1 s on 32 nodes, each with the
## full trace and without one, and prints the wall time per delivered
## message, the growth from 1 s to 4 s, passes per message and where the
## time goes, as the driver measured it (block methods, the user's code,
## the driver itself); each figure is the best of three runs.  For
## comparison it times the same user function called bare from an Octave
## loop.
## @end deftypefn
function driver_cost ()
  printf ("Driver cost: n nodes on CSMA/CD at 1e6 units/s, each sends 100 units to the next every 10 ms\n\n");
  printf ("%-6s %5s %-7s %9s %9s %10s %8s %10s %10s %10s %10s\n", "nodes", "sim s", "trace", ...
          "messages", "passes", "us/msg", "pass/msg", "us/pass", "blocks %", "user %", "driver %");
  runs = {8, 1; 8, 4; 32, 1};
  per = struct ();
  one_run (8, 0.2, "full");  # loads and warms everything up
  for r = 1:rows (runs)
    for mode = {"full", "none"}
      ## The best of three, against the noise of a shared machine.
      wall = Inf;
      for round = 1:3
        [msgs, w, s] = one_run (runs{r, 1}, runs{r, 2}, mode{1});
        if (w < wall)
          wall = w;
          st = s;
        endif
      endfor
      us = 1e6 * wall / msgs;
      per.(sprintf ("n%d_s%d_%s", runs{r, 1}, runs{r, 2}, mode{1})) = us;
      if (runs{r, 1} == 8)
        per.passes_n8 = st.passes / msgs;
      endif
      printf ("%-6d %5d %-7s %9d %9d %10.1f %8.2f %10.2f %10.1f %10.1f %10.1f\n", runs{r, 1}, runs{r, 2}, ...
              mode{1}, msgs, st.passes, us, st.passes / msgs, 1e6 * st.wall / st.passes, ...
              100 * st.blocks / st.wall, 100 * st.user / st.wall, 100 * st.driver / st.wall);
    endfor
  endfor
  printf ("\nGrowth of the cost per message from 1 s to 4 s on 8 nodes: %.3fx (full trace), %.3fx (no trace)\n", ...
          per.n8_s4_full / per.n8_s1_full, per.n8_s4_none / per.n8_s1_none);

  ## Bare calls in the same run: the user's function alone, as the loop
  ## calls it once per pass, and an empty function.
  n = 8;
  s = start_state (n, 1);
  s.next = Inf;
  y = {{zeros(1, n), 1:n}};
  k = 20000;
  tic;
  for i = 1:k
    [u, s2, tn] = bus_step (0.5, y, s);
  endfor
  bare = 1e6 * toc / k;
  f = @(t, y, s) deal (0, s, []);
  tic;
  for i = 1:k
    [u, s2, tn] = f (0.5, y, s);
  endfor
  empty = 1e6 * toc / k;
  printf ("Bare calls from an Octave loop: the user's function %.2f us (a pass with nothing to do), an empty anonymous function %.2f us\n", ...
          bare, empty);
  printf ("At %.2f passes per message, the bare calls of the user's function alone take %.1f us per message on 8 nodes\n", ...
          per.passes_n8, bare * per.passes_n8);
endfunction

function [msgs, wall, st] = one_run (n, stoptime, mode)
  blk = sfun_start ("bnnetwork", {1, 1, n, 1e6, 64, 0, [], 0, [], 0, 0, 0});
  s0 = start_state (n, stoptime);
  t0 = tic;
  [~, s, st] = sim_blocks (blk, stoptime, @bus_step, s0, "trace", mode);
  wall = toc (t0);
  ## Backoffs may leave the last round of messages on the way at the end.
  msgs = s.got;
  if (msgs < s.sent - n)
    error ("driver_cost: %d messages sent, only %d delivered", s.sent, msgs);
  endif
endfunction

function s = start_state (n, stoptime)
  s = struct ("n", n, "next", 0, "period", 0.01, "last_send", stoptime - 0.005, ...
              "u", zeros (1, n), "seen", zeros (1, n), "sent", 0, "got", 0);
endfunction

## The user's code: every period each node sends to the next; every flipped
## receive trigger is a delivery to take.
function [u, s, tn] = bus_step (t, y, s)
  rcv = y{1}{1};
  flipped = rcv != s.seen;
  if (any (flipped))
    for node = find (flipped)
      bnGetMsg2 (1, node, 1);
    endfor
    s.got += nnz (flipped);
    s.seen = rcv;
  endif
  if (t >= s.next && t <= s.last_send)
    for node = 1:s.n
      s.u(node) = bnSendMsg2 (1, node, mod (node, s.n) + 1, node, 100, 0, 1);
    endfor
    s.sent += s.n;
    s.next += s.period;
  endif
  u = s.u;
  tn = s.next;
endfunction
