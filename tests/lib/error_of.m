## msg = error_of (f, args...)
## The message of the error that f (args...) raises; "" when it raises none.
function msg = error_of (f, varargin)
  msg = "";
  try
    f (varargin{:});
  catch err
    msg = err.message;
  end_try_catch
endfunction
