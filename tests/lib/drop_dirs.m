## drop_dirs (d1, d2, ...) or drop_dirs ({d1, d2, ...})
## Takes folders made by function_dir (or the like) off the path and removes
## them with all they hold.
function drop_dirs (varargin)
  dirs = varargin;
  if (numel (dirs) == 1 && iscell (dirs{1}))
    dirs = dirs{1};
  endif
  confirm_recursive_rmdir (false, "local");
  for k = 1:numel (dirs)
    if (any (strcmp (dirs{k}, strsplit (path (), pathsep ()))))
      rmpath (dirs{k});
    endif
    rmdir (dirs{k}, "s");
  endfor
endfunction
