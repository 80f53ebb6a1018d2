## e = kernel_error (): the current stand-in kernel's error flag.
function e = kernel_error ()
  e = kernel_standin ("state").error;
endfunction
