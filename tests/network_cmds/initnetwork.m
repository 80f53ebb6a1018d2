## bnInitNetwork: creating a kernel's network interfaces.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function kernel (varargin)
%!  ## a kernel with the named interrupt handlers
%!  kernel_standin ("create");
%!  for k = 1:numel (varargin)
%!    bnCreateInterruptHandler (varargin{k}, 1, "sin");
%!  endfor
%!endfunction

%!function nw = iface (s, handler)
%!  nw = s.handlers(strcmp ({s.handlers.name}, handler)).network;
%!endfunction

%!test
%! ## 2.9, 1.5 and an unbound handler: network 2, node index 0, interface 1
%! kernel ("h");
%! unwind_protect
%!   assert (evalc ("bnInitNetwork (2.9, 1.5, 'h')"), "");
%!   s = st ();
%!   assert (s.error, false);
%!   assert (s.nbrOfNetworks, 1);
%!   assert (s.handlers.binding, 3);
%!   nw = s.handlers.network;
%!   assert ([nw.networkNbr nw.index nw.nodeNbr], [2 1 0]);
%!   assert (nw.bound, false);
%!   assert ([nw.transmitpower nw.predelay nw.postdelay], -1e15 * [1 1 1]);
%!   assert ({s.networks.name s.networks.handler}, {"", "h"});
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the two-argument form is network 1; the kernel's node counts from 1
%! kernel ("h");
%! unwind_protect
%!   bnInitNetwork (4, "h");
%!   nw = st ().handlers.network;
%!   assert ([nw.networkNbr nw.index nw.nodeNbr], [1 1 3]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## refusals in their order: the handler first, then the network, then the
%! ## node; each an error report that creates nothing
%! kernel ("h");
%! unwind_protect
%!   cases = {
%!     {-0.5, 1, "nope"}, "bnInitNetwork: Non-existent interrupt handler 'nope'! Can't init network!"
%!     {0, 0, "nope"},    "bnInitNetwork: Non-existent interrupt handler 'nope'! Can't init network!"
%!     {0, "nope"},       "bnInitNetwork: Non-existent interrupt handler 'nope'! Can't init network!"
%!     {-0.5, 1, "h"},    "bnInitNetwork: Network number must be positive!"
%!     {-3, -3, "h"},     "bnInitNetwork: Network number must be positive!"
%!     {NaN, 1, "h"},     "bnInitNetwork: Network number must be positive!"
%!     {1, -0.5, "h"},    "bnInitNetwork: Node number must be positive!"
%!     {-0.5, "h"},       "bnInitNetwork: Node number must be positive!"
%!     {1, 0.99, "h"},    "bnInitNetwork: Node number must be positive!"
%!   };
%!   for k = 1:rows (cases)
%!     kernel_standin ("set", "error", 0);
%!     args = cases{k, 1};
%!     assert (evalc ("bnInitNetwork (args{:})"), ["??? " cases{k, 2} "\n\n"]);
%!     s = st ();
%!     assert ([s.error s.nbrOfNetworks s.handlers.binding], [true 0 0]);
%!     assert (numel (s.networks), 0);
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## argument count and types: MATLAB errors whose message is exactly the
%! ## text below, the command's name once in front; the error flag untouched
%! kernel ("h");
%! unwind_protect
%!   usage = ["bnInitNetwork: Wrong number of input arguments!\n" ...
%!            "Usage: bnInitNetwork(network, node, nwhandler) or\n" ...
%!            "       bnInitNetwork(node, nwhandler)"];
%!   cases = {
%!     {},                     usage
%!     {"h"},                  usage
%!     {1, 1, "h", 1},         usage
%!     {[1 2], 1, "h"},        "bnInitNetwork: network must be an integer"
%!     {"1", 1, "h"},          "bnInitNetwork: network must be an integer"
%!     {1i, 1, "h"},           "bnInitNetwork: network must be an integer"
%!     {[1 2], "x", 7},        "bnInitNetwork: network must be an integer"
%!     {1, [1; 2], "h"},       "bnInitNetwork: node must be an integer"
%!     {1, int8(1), 7},        "bnInitNetwork: node must be an integer"
%!     {1, 1, 7},              "bnInitNetwork: nwhandler must be a string"
%!     {1, 1, ""},             "bnInitNetwork: nwhandler must be a string"
%!     {1, 1, ["ab"; "cd"]},   "bnInitNetwork: nwhandler must be a string"
%!     {true, "h"},            "bnInitNetwork: node must be an integer"
%!     {"1", 7},               "bnInitNetwork: node must be an integer"
%!     {1, ""},                "bnInitNetwork: nwhandler must be a string"
%!     {1, ["h"; "h"]},        "bnInitNetwork: nwhandler must be a string"
%!     {1, {"h"}},             "bnInitNetwork: nwhandler must be a string"
%!   };
%!   for k = 1:rows (cases)
%!     args = cases{k, 1};
%!     msg = "";
%!     lasterr ("");
%!     out = evalc ("try, bnInitNetwork (args{:}); catch err, msg = err.message; end");
%!     assert ({out, msg, lasterr()}, {"", cases{k, 2}, cases{k, 2}});
%!     s = st ();
%!     assert ([s.error s.nbrOfNetworks s.handlers.binding], [false 0 0]);
%!   endfor
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a handler already bound, to an interface or anything else, is refused
%! kernel ("a", "t", "x");
%! unwind_protect
%!   bnInitNetwork (1, 1, "a");
%!   kernel_standin ("bindhandler", "t", "timer", "clock");
%!   cases = {
%!     "a", "bnInitNetwork: handler 'a' already used as network handler!"
%!     "t", "bnInitNetwork: handler 't' already associated with timer 'clock'!"
%!   };
%!   for k = 1:rows (cases)
%!     out = evalc ("bnInitNetwork (2, 3, cases{k, 1})");
%!     assert (out, ["??? " cases{k, 2} "\n\n"]);
%!   endfor
%!   s = st ();
%!   assert ([s.error s.nbrOfNetworks], [true 1]);
%!   assert ([s.handlers.binding], [3 2 0]);
%!   nw = iface (s, "a");
%!   assert ([nw.networkNbr nw.index nw.nodeNbr], [1 1 0]);
%!   assert (numel (s.networks), 1);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## interface indices count over every network, in creation order
%! kernel ("a", "b", "c");
%! unwind_protect
%!   bnInitNetwork (2, 1, "a");
%!   bnInitNetwork (1, 3, "b");
%!   bnInitNetwork (7, 2, "c");
%!   s = st ();
%!   got = cellfun (@(h) [iface(s, h).networkNbr iface(s, h).index iface(s, h).nodeNbr],
%!                  {"a", "b", "c"}, "UniformOutput", false);
%!   assert (got, {[2 1 0], [1 2 2], [7 3 1]});
%!   assert ({s.networks.handler}, {"a", "b", "c"});
%!   assert (s.nbrOfNetworks, 3);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## a long handler name is read as its first 99 characters
%! name = repmat ("n", 1, 99);
%! kernel (name);
%! unwind_protect
%!   bnInitNetwork (1, [name "tail"]);
%!   assert (st ().handlers.binding, 3);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## without a kernel: the notice only, even with wrong arguments
%! notice = "_rtsys not found!\nKernel primitives cannot be called from the command line!\n";
%! assert (evalc ("bnInitNetwork (1, 1, 'h')"), notice);
%! assert (evalc ("bnInitNetwork ()"), notice);
