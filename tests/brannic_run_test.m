## Runs the %!test blocks of one test file and exits non-zero when any fails.
function brannic_run_test (file)
  addpath (getenv ("BRANNIC_MEX_DIR"));
  addpath (getenv ("BRANNIC_TEST_MEX_DIR"));
  addpath (fullfile (getenv ("BRANNIC_SOURCE_DIR"), "host", "simulink"));
  addpath (fullfile (getenv ("BRANNIC_SOURCE_DIR"), "host", "kernel"));
  addpath (fullfile (getenv ("BRANNIC_SOURCE_DIR"), "tests", "lib"));
  [n, nmax] = test (file, "quiet", stdout);
  printf ("%s: %d of %d passed\n", file, n, nmax);
  if (nmax == 0 || n != nmax)
    exit (1);
  endif
endfunction
