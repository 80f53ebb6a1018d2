## d = function_dir (fname, body)
## A fresh temporary directory holding fname.m with the lines of the cell
## array body, for a test to put on the path in front of the real function.
function d = function_dir (fname, body)
  d = tempname ();
  mkdir (d);
  fid = fopen (fullfile (d, [fname ".m"]), "w");
  fprintf (fid, "%s\n", body{:});
  fclose (fid);
endfunction
