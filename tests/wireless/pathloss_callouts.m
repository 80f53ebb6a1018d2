## The user's path-loss function runs inside the wireless block, at every
## start of a transmission: a unicast, a broadcast, a retry after the ACK
## time-out, the next frame after a delivery. The commands it may call there
## change the node queues and values under the engine; the engine goes on
## with what they left.

%!function p = act_loss (P, sender, xs, ys, receiver, xr, yr, t)
%!  ## distance law of exponent 2; the case's action runs at call number "at"
%!  global loss
%!  loss.calls++;
%!  if (loss.calls == loss.at)
%!    try
%!      loss.printed = evalc ("loss.result = loss.action ();");
%!    catch err
%!      loss.result = err.message;
%!    end_try_catch
%!  endif
%!  p = P / (1 + hypot (xs - xr, ys - yr))^2;
%!endfunction

%!function r = on (node, f)
%!  ## f's result on the kernel of node
%!  global loss
%!  kernel_standin ("select", loss.k(node));
%!  r = f ();
%!endfunction

%!function r = get2 ()
%!  [v, s] = bnGetMsg2 (7, 2, 1);
%!  r = v;
%!endfunction

%!function r = kget ()
%!  [v, s] = bnGetMsg (7);
%!  r = v;
%!endfunction

%!function r = ksend ()
%!  bnSendMsg ([7 2], "k", 10);
%!  r = kernel_standin ("state").sendTriggers;
%!endfunction

%!function r = weak ()
%!  ## node 1 so weak from now on that its frames reach nobody
%!  bnSetNetworkParameter (7, "transmitpower", -100);
%!  r = kernel_standin ("state").handlers(1).network.node.transmitpower;
%!endfunction

%!function got = drain (node)
%!  ## the data of every frame delivered to node, oldest first
%!  got = {};
%!  while (true)
%!    try
%!      [v, s] = bnGetMsg2 (7, node, 1);
%!    catch
%!      break;
%!    end_try_catch
%!    got{end+1} = v;
%!  endwhile
%!endfunction

%!test
%! ## moment: frames queued at node 1 (receiver, data; 0 for all) and the
%! ## path-loss call at which the action runs. Node 3 lies out of reach:
%! ## a frame to it is sent again after each ACK time-out. Both protocols
%! ## (WLAN, CSMA-CA) start frames through the same call-outs.
%! global loss
%! moments = {
%!   "unicast",   {2, "a"; 2, "z"},         1
%!   "broadcast", {0, "a"; 2, "z"},         1
%!   "retry",     {3, "a"; 2, "z"},         4
%!   "ack",       {2, "a"; 2, "b"; 2, "z"}, 4
%! };
%! ## action, its result at each moment (in the order above), the frames
%! ## node 2 gets at each moment
%! none = "element number 1 undefined in return list";
%! both = {"a", "z"};
%! cases = {
%!   @() bnSendMsg2 (7, 1, 2, "n", 10, 0, 1), {0, 0, 0, 0}, ...
%!     {{"a", "z", "n"}, {"a", "z", "n"}, {"z", "n"}, {"a", "b", "z", "n"}}
%!   @get2, {none, none, none, "a"}, ...
%!     {both, both, {"z"}, {"b", "z"}}
%!   @() on (1, @() bnDiscardUnsentMessages (7)), {1, 1, 1, 1}, ...
%!     {{"a"}, {"a"}, {}, {"a", "b"}}
%!   @() on (1, @ksend), {1, 1, 1, 1}, ...
%!     {{"a", "z", "k"}, {"a", "z", "k"}, {"z", "k"}, {"a", "b", "z", "k"}}
%!   @() on (2, @kget), {[], [], [], "a"}, ...
%!     {both, both, {"z"}, {"b", "z"}}
%!   @() on (1, @weak), {1e-13, 1e-13, 1e-13, 1e-13}, ...
%!     {{"a"}, {"a"}, {}, {"a", "b"}}
%! };
%! unwind_protect
%!   for protocol = 1:2
%!     for c = 1:rows (cases)
%!       for m = 1:rows (moments)
%!         evalc ("w = sfun_start ('bnwnetwork', {protocol, 7, 3, 1000, 0, 20, -80, 2, 'on', 'act_loss', 0.001, 3, 0});");
%!         k = [0 0];
%!         for node = 1:2
%!           k(node) = kernel_standin ("create");
%!           bnCreateInterruptHandler ("h", 1, "sin");
%!           bnInitNetwork (7, node, "h");
%!           kernel_standin ("bind");
%!         endfor
%!         loss = struct ("calls", 0, "at", moments{m, 3}, "action", cases{c, 1}, "k", k, ...
%!                        "result", "not run", "printed", "");
%!         frames = moments{m, 2};
%!         for f = 1:rows (frames)
%!           r = bnSendMsg2 (7, 1, frames{f, 1}, frames{f, 2}, 10, 0, 1);
%!         endfor
%!         t = 0;
%!         while (t < 1)
%!           sfun_outputs (w, t);
%!           t += sfun_zc (w, t, [r 0 0], [0 1 1e6], [0 0 0]);
%!         endwhile
%!         ## the case first, so that a failure names it
%!         assert ({protocol, c, moments{m, 1}, loss.result, loss.printed, drain(1), drain(2), drain(3)},
%!                 {protocol, c, moments{m, 1}, cases{c, 2}{m}, "", {}, cases{c, 3}{m}, {}}, 1e-20);
%!         kernel_standin ("destroy", "all");
%!         sfun_terminate (w);
%!         clear w
%!         assert_no_live_records ();
%!       endfor
%!     endfor
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy", "all");
%!   if (exist ("w", "var"))
%!     sfun_terminate (w);
%!   endif
%!   clear -global loss
%! end_unwind_protect
%! assert_no_live_records ();
