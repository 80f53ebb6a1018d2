## -*- texinfo -*-
## @deftypefn {} {} set_param (@var{h}, @var{param}, @var{value})
## Set a parameter of block @var{h}. The stand-in keeps @code{'UserData'}
## (see @code{sfun_userdata}).
## @seealso{gcbh, sfun_userdata}
## @end deftypefn
function set_param (h, param, value)
  if (nargin != 3 || ! ischar (param))
    print_usage ();
  endif
  if (! is_block_handle (h))
    error ("set_param: block handle expected (a finite, integer-valued real scalar)");
  endif
  if (! strcmp (param, "UserData"))
    error ("set_param: the stand-in host keeps only 'UserData', not '%s'", param);
  endif
  sfun_host ("set", h, value);
endfunction
