## msg = err_of (code)
## The message of the error that the text code raises, run in the caller's
## workspace; "" when it raises none.
function msg = err_of (code)
  msg = "";
  try
    evalin ("caller", code);
  catch err
    msg = err.message;
  end_try_catch
endfunction
