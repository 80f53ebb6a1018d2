## -*- texinfo -*-
## @deftypefn {} {@var{out} =} sfun_registry (@var{verb}, @dots{})
## Bookkeeping of the block driver: block handles, the block whose method
## runs (for @code{gcbh}) and each block's @code{UserData}.
##
## Verbs: @code{'new'} returns a fresh handle; @code{'enter', h} and
## @code{'leave'} bracket a method call; @code{'current'} gives the running
## block's handle ([] when none); @code{'set', h, value} and @code{'get', h}
## keep @code{UserData}; @code{'drop', h} forgets a block's data.
## @end deftypefn
function out = sfun_registry (verb, varargin)
  persistent next_handle current userdata
  if (isempty (next_handle))
    next_handle = 0;
    current = [];
    userdata = struct ("handle", {}, "value", {});
  endif
  out = [];
  switch (verb)
    case "new"
      next_handle += 1;
      out = next_handle;
    case "enter"
      current(end+1) = varargin{1};
    case "leave"
      current(end) = [];
    case "current"
      if (! isempty (current))
        out = current(end);
      endif
    case "set"
      k = find ([userdata.handle] == varargin{1}, 1);
      if (isempty (k))
        k = numel (userdata) + 1;
        userdata(k).handle = varargin{1};
      endif
      userdata(k).value = varargin{2};
    case "get"
      k = find ([userdata.handle] == varargin{1}, 1);
      if (! isempty (k))
        out = userdata(k).value;
      endif
    case "drop"
      userdata([userdata.handle] == varargin{1}) = [];
    otherwise
      error ("sfun_registry: unknown verb '%s'", verb);
  endswitch
endfunction
