## said = octave_child (files, lines[, dirs[, audit]])
## Runs the command lines (a cell of texts) in a fresh interactive
## octave-cli that reads them on its standard input, as a user types them:
## an interrupt there ends the line it comes in, and the next line runs.
## The project's folders are on its path, then the folders dirs, then a
## temporary folder with files (rows of a name and the lines of that
## m-file; a name "sub/f" puts f.m in a folder sub of it, off the path).
## Returns the texts it printed after "@@ ", in order; with audit (the
## default) the last is what the audit then says ("no records" when every
## record was freed). The child must exit normally and report no fault of
## the sanitizers.
function said = octave_child (files, lines, dirs = {}, audit = true)
  src = getenv ("BRANNIC_SOURCE_DIR");
  d = tempname ();
  mkdir (d);
  unwind_protect
    for k = 1:rows (files)
      file = fullfile (d, [files{k, 1} ".m"]);
      if (! exist (fileparts (file), "dir"))
        mkdir (fileparts (file));
      endif
      fid = fopen (file, "w");
      fprintf (fid, "%s\n", files{k, 2}{:});
      fclose (fid);
    endfor
    folders = [{getenv("BRANNIC_MEX_DIR"), getenv("BRANNIC_TEST_MEX_DIR"), fullfile(src, "host", "simulink"), ...
             fullfile(src, "host", "kernel"), fullfile(src, "tests", "lib")}, dirs(:)', {d}];
    pre = {[sprintf("addpath ('%s');", folders{:}) " warning ('off', 'Octave:shadowed-function');"]};
    post = {"exit (0)"};
    if (audit)
      post = {"try, assert_no_live_records (); printf ('@@ no records\\n'); catch e, printf ('@@ %s\\n', e.message); end_try_catch", ...
              post{:}};
    endif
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
