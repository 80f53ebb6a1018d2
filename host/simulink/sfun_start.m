## -*- texinfo -*-
## @deftypefn {} {@var{blk} =} sfun_start (@var{name}, @var{params})
## Start one instance of block module @var{name} with the dialog values in
## the cell array @var{params}: size initialisation, sample times, start and
## initial conditions, as the host does. Returns the block, a struct with
## fields @code{name} and @code{handle}. A method that leaves an error
## status ends the instance and raises an error with exactly that text.
## @seealso{sfun_zc, sfun_outputs, sfun_terminate, sim_blocks}
## @end deftypefn
function blk = sfun_start (name, params)
  if (nargin != 2 || ! ischar (name) || ! iscell (params))
    print_usage ();
  endif
  h = sfun_host ("new");
  blk = struct ("name", name, "handle", h);
  msg = sfun_host ("call", h, name, "start", params);
  if (! isempty (msg))
    error ("%s", msg);
  endif
endfunction
