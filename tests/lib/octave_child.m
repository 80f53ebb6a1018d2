## said = octave_child (files, lines)
## Runs the command lines (a cell of texts) in a fresh interactive
## octave-cli that reads them on its standard input, as a user types them:
## an interrupt there ends the line it comes in, and the next line runs.
## The project's folders are on its path, and a temporary folder with files
## (rows of a name and the lines of that m-file). Returns the texts it
## printed after "@@ ", in order, the last being what the audit then says
## ("no records" when every record was freed). The child must exit normally
## and report no fault of the sanitizers.
function said = octave_child (files, lines)
  src = getenv ("BRANNIC_SOURCE_DIR");
  d = tempname ();
  mkdir (d);
  unwind_protect
    for k = 1:rows (files)
      fid = fopen (fullfile (d, [files{k, 1} ".m"]), "w");
      fprintf (fid, "%s\n", files{k, 2}{:});
      fclose (fid);
    endfor
    pre = {sprintf("addpath ('%s', '%s', '%s', '%s', '%s');", getenv ("BRANNIC_MEX_DIR"), ...
                   getenv ("BRANNIC_TEST_MEX_DIR"), fullfile (src, "host", "simulink"), ...
                   fullfile (src, "tests", "lib"), d)};
    post = {"try, assert_no_live_records (); printf ('@@ no records\\n'); catch e, printf ('@@ %s\\n', e.message); end_try_catch", ...
            "exit (0)"};
    script = fullfile (d, "commands");
    fid = fopen (script, "w");
    fprintf (fid, "%s\n", pre{:}, lines{:}, post{:});
    fclose (fid);
    octave = fullfile (OCTAVE_HOME (), "bin", "octave-cli");
    [status, out] = system (sprintf ("'%s' --no-gui --norc --no-history --quiet --interactive < '%s' 2>&1", octave, script));
  unwind_protect_cleanup
    confirm_recursive_rmdir (false, "local");
    rmdir (d, "s");
  end_unwind_protect
  if (status != 0 || ! isempty (regexp (out, "AddressSanitizer|runtime error:|brannic audit", "once")))
    error ("octave-cli exited with %d:\n%s", status, out);
  endif
  said = regexp (out, '@@ ([^\n]*)', "tokens");
  said = [said{:}];
endfunction
