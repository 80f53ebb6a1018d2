## The stand-in uses a kernel only while the record at the kernel's address
## is the very record it made: once that record has ended and another has
## taken its address, the kernel is none of its own, and it never frees
## that other record.

%!test
%! k1 = kernel_standin ("create");
%! bnCreateTask ("a", 1, 1, "sin");
%! k2 = kernel_standin ("create");
%! bnCreateTask ("b", 1, 1, "sin");
%! kernelprobe ("renumber");
%! unwind_protect
%!   none = "kernel_standin: no current kernel";
%!   got = {err_of("kernel_standin ('state')"), err_of("kernel_standin ('set', 'time', 1)"), ...
%!          err_of("kernel_standin ('bind')"), err_of("kernel_standin ('enqueue', 'b', 'readyQ')"), ...
%!          err_of("kernel_standin ('destroy')"), err_of("kernel_standin ('select', k2)")};
%!   assert (got, {none, none, none, none, none, "kernel_standin: no such kernel"});
%!   ## the other kernel is as it was
%!   kernel_standin ("select", k1);
%!   assert ({kernel_standin("state").tasks.name}, {"a"});
%!   kernel_standin ("destroy", "all");
%! unwind_protect_cleanup
%!   kernelprobe ("free");
%! end_unwind_protect
%! assert_no_live_records ();
