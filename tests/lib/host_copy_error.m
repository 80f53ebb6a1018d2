## msg = host_copy_error (v)
## The error that Octave raises when a module copies v, a value that the
## host cannot copy: what bnGetMsg2 raises as it hands out a unicast frame
## of v (over wired network 9, started and terminated here).
function msg = host_copy_error (v)
  msg = "";
  b = wired_net (2, 9);
  unwind_protect
    r = bnSendMsg2 (9, 1, 2, v, 10, 0, 1);
    step_block (b, {[r 0]}, 1);
    try
      bnGetMsg2 (9, 2, 1);
    catch err
      msg = err.message;
    end_try_catch
  unwind_protect_cleanup
    sfun_terminate (b);
  end_unwind_protect
  if (isempty (msg))
    error ("host_copy_error: the value was copied");
  endif
endfunction
