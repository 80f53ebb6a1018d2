## Addresses that outlive their records: a kernel's interface bound to a
## network whose block has since terminated, and globals that user code
## gives back the address of a network or kernel that is gone. The commands
## use no such address: they find no network, or no kernel.

%!function [y, xn] = bs_end (t, x, u)
%!  ## a block system whose step terminates the global's block
%!  global ending
%!  if (nargin == 0)
%!    y = 0;
%!    return;
%!  endif
%!  if (! isempty (ending))
%!    b = ending;
%!    ending = [];
%!    sfun_terminate (b);
%!  endif
%!  y = 1;
%!  xn = x;
%!endfunction

%!test
%! ## the network ends from the command line, or from user code inside a
%! ## kernel command; the interface reads as unbound until a new block is bound
%! global ending
%! gone = @(cmd) ["??? " cmd ": Network #1 not present!\n\n"];
%! for inside = [false true]
%!   b = bound_wired ();
%!   bnSendMsg (2, "queued", 10);
%!   if (inside)
%!     ending = b;
%!     assert (bnCallBlockSystem (1, 0, "bs_end"), 1);
%!     assert (isempty (ending));
%!   else
%!     sfun_terminate (b);
%!   endif
%!   assert (evalc ("bnSendMsg (2, 5, 10)"), gone ("bnSendMsg"));
%!   assert (evalc ("v = bnGetMsg ();"), gone ("bnGetMsg"));
%!   assert (v, []);
%!   assert (evalc ("n = bnDiscardUnsentMessages (1);"), gone ("bnSendMsg"));
%!   assert (n, -1);
%!   ## a parameter waits in the interface, as before the kernel block binds it
%!   assert (evalc ("bnSetNetworkParameter ('transmitpower', 10)"), "");
%!   net = kernel_standin ("state").handlers(1).network;
%!   assert ({net.bound, net.transmitpower, net.node}, {false, 0.01, []});
%!   ## a block of that network started anew and bound: the interface works again
%!   b = sfun_start ("bnnetwork", {1, 1, 3, 1000, 0, 0, [], 0, [], 0, 0, 0});
%!   kernel_standin ("bind");
%!   assert (evalc ("bnSendMsg (2, 'new', 10)"), "");
%!   assert (bnDiscardUnsentMessages (1), 1);
%!   kernel_standin ("destroy");
%!   sfun_terminate (b);
%!   assert_no_live_records ();
%! endfor
%! clear -global ending

%!test
%! ## a global given back the address its record had: nothing is found
%! global _nwsys_1 _rtsys
%! nokernel = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! for name = {"bnnetwork", "bnwnetwork"}
%!   if (strcmp (name{1}, "bnnetwork"))
%!     p = {1, 1, 3, 1000, 0, 0, [], 0, [], 0, 0, 0};
%!   else
%!     p = {1, 1, 3, 1000, 0, 20, -80, 2, "off", "", 0.001, 0, 0};
%!   endif
%!   evalc ("b = sfun_start (name{1}, p);");
%!   saved = _nwsys_1;
%!   sfun_terminate (b);
%!   _nwsys_1 = saved;
%!   assert (evalc ("bnSendMsg2 (1, 1, 2, 5, 10, 0, 1)"), "_nwsys_1 not found!\n");
%!   assert (evalc ("bnGetMsg2 (1, 2, 1)"), "_nwsys_1 not found!\n");
%!   assert_no_live_records ();
%! endfor
%! kernel_standin ("create");
%! saved = _rtsys;
%! kernel_standin ("destroy");
%! _rtsys = saved;
%! assert (evalc ("bnCreateTask ('t', 1, 1, 'sin')"), nokernel);
%! assert (evalc ("bnSetData ('t', 1)"), nokernel);
%! assert_no_live_records ();
%! clear -global _nwsys_1 _rtsys
