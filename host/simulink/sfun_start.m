## -*- texinfo -*-
## @deftypefn {} {@var{blk} =} sfun_start (@var{name}, @var{params})
## Start one instance of block module @var{name} with the dialog values in
## the cell array @var{params}: size initialisation, sample times, start and
## initial conditions, as the host does. Returns the block, a struct with
## fields @code{name} and @code{handle}. A method that leaves an error
## status ends the instance and raises an error with exactly that text.
## @end deftypefn
function blk = sfun_start (name, params)
  if (nargin != 2 || ! ischar (name) || ! iscell (params))
    print_usage ();
  endif
  h = sfun_registry ("new");
  blk = struct ("name", name, "handle", h);
  sfun_registry ("enter", h);
  unwind_protect
    msg = feval (name, "start", h, params);
  unwind_protect_cleanup
    sfun_registry ("leave");
  end_unwind_protect
  if (! isempty (msg))
    error ("%s", msg);
  endif
endfunction
