## bnSetKernelParameter and bnAbortSimulation.

%!function s = st ()
%!  s = kernel_standin ("state");
%!endfunction

%!function r = report (msg)
%!  r = ["??? " msg "\n\n"];
%!endfunction

%!test
%! ## the two keywords, whole and case-sensitive; any other name is a notice
%! ## that stores nothing and leaves the flag alone
%! kernel_standin ("create");
%! unwind_protect
%!   long = repmat ("p", 1, 120);
%!   ni = "Configuration of parameter %s is not implemented\n";
%!   cases = {
%!     "energyconsumption",  2.5,       "",                               2.5, 1
%!     "cpuscaling",         0.5,       "",                               2.5, 0.5
%!     "cpuscaling",         -3,        "",                               2.5, -3
%!     "energyconsumption",  [7 8 9],   "",                               7,   -3
%!     "energyconsumption",  Inf,       "",                               Inf, -3
%!     "cpuscaling",         2 - 1i,    "",                               Inf, 2
%!     "CPUScaling",         9,         sprintf(ni, "CPUScaling"),        Inf, 2
%!     "cpuscalings",        9,         sprintf(ni, "cpuscalings"),       Inf, 2
%!     "energy",             9,         sprintf(ni, "energy"),            Inf, 2
%!     "",                   9,         sprintf(ni, ""),                  Inf, 2
%!     long,                 9,         sprintf(ni, long(1:99)),          Inf, 2
%!     "%s%d",               9,         sprintf(ni, "%s%d"),              Inf, 2
%!     ["cpu"; "sca"],       9,         sprintf(ni, "cspcua"),            Inf, 2
%!   };
%!   for i = 1:rows (cases)
%!     [name, value, out, energy, cpu] = cases{i, :};
%!     assert (evalc ("bnSetKernelParameter (name, value)"), out);
%!     s = st ();
%!     assert ([s.energyConsumption s.cpuScaling], [energy cpu]);
%!   endfor
%!   assert (st ().error, false);
%!   ## NaN is stored as it is
%!   bnSetKernelParameter ("cpuscaling", NaN);
%!   assert (isnan (st ().cpuScaling));
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
%! assert_no_live_records ();

%!test
%! ## the argument tests, in their order; nothing is stored after one
%! kernel_standin ("create");
%! unwind_protect
%!   wn = ["bnSetKernelParameter: Wrong number of input arguments!\n" ...
%!         "Usage: bnSetKernelParameter(parameter, value)"];
%!   pn = "bnSetKernelParameter: parameter name must be a string";
%!   vd = "bnSetKernelParameter: value must be a double";
%!   cases = {
%!     {},                            wn
%!     {"cpuscaling"},                wn
%!     {"cpuscaling", 2, 3},          wn
%!     {2, 3},                        pn
%!     {{"cpuscaling"}, 3},           pn
%!     {2, "x"},                      pn
%!     {"cpuscaling", "2"},           vd
%!     {"cpuscaling", int32(2)},      vd
%!     {"cpuscaling", single(2)},     vd
%!     {"cpuscaling", true},          vd
%!     {"cpuscaling", []},            vd
%!     {"cpuscaling", zeros(1, 0)},   vd
%!     {"nosuch", "2"},               vd
%!   };
%!   for i = 1:rows (cases)
%!     kernel_standin ("set", "error", false);
%!     assert (evalc ("bnSetKernelParameter (cases{i, 1}{:})"), report (cases{i, 2}));
%!     assert (st ().error, true);
%!   endfor
%!   s = st ();
%!   assert ([s.energyConsumption s.cpuScaling], [0 1]);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect

%!test
%! ## bnAbortSimulation sets the flag silently, whatever its arguments, and
%! ## never clears it
%! kernel_standin ("create");
%! unwind_protect
%!   for args = {{}, {1, 2, 3}, {"x"}, {{}, struct()}}
%!     kernel_standin ("set", "error", false);
%!     assert (evalc ("bnAbortSimulation (args{1}{:})"), "");
%!     assert (st ().error, true);
%!     assert (evalc ("bnAbortSimulation (args{1}{:})"), "");
%!     assert (st ().error, true);
%!   endfor
%!   ## it has no result
%!   assert (evalc ("try, x = bnAbortSimulation (); catch, end"), "");
%!   assert (exist ("x", "var"), 0);
%! unwind_protect_cleanup
%!   kernel_standin ("destroy");
%! end_unwind_protect
