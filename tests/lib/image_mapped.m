## mapped = image_mapped (file)
## Whether the module file (as file_in_loadpath names it) is mapped into
## this process, as /proc/self/maps tells.
function mapped = image_mapped (file)
  file = canonicalize_file_name (file);
  maps = fileread ("/proc/self/maps");
  mapped = any (strcmp (regexp (maps, '[^ \n]+$', "match", "lineanchors"), file));
endfunction
