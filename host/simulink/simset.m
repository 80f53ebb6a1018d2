## -*- texinfo -*-
## @deftypefn  {} {@var{opts} =} simset (@var{name}, @var{value}, @dots{})
## @deftypefnx {} {@var{opts} =} simset (@var{old}, @var{name}, @var{value}, @dots{})
## Stand-in for the block host's simulation options, as @code{sim} reads
## them. @var{opts} is a struct with one field per option: @code{Solver},
## @code{FixedStep}, @code{MaxDataPoints}, @code{OutputVariables} and
## @code{InitialState}, each @code{[]} unless given. Names are matched
## without regard to case; an unknown name is an error. With a struct
## @var{old} first, its options are the starting values.
## @end deftypefn
function opts = simset (varargin)
  names = {"Solver", "FixedStep", "MaxDataPoints", "OutputVariables", "InitialState"};
  opts = cell2struct (cell (numel (names), 1), names, 1);
  args = varargin;
  if (! isempty (args) && isstruct (args{1}))
    old = args{1};
    for f = fieldnames (old)'
      k = find (strcmpi (names, f{1}));
      if (isempty (k))
        error ("simset: unknown option '%s'", f{1});
      endif
      opts.(names{k}) = old.(f{1});
    endfor
    args(1) = [];
  endif
  if (mod (numel (args), 2) != 0)
    error ("simset: options come in name and value pairs");
  endif
  for i = 1:2:numel (args)
    if (! ischar (args{i}))
      error ("simset: an option name must be a string");
    endif
    k = find (strcmpi (names, args{i}));
    if (isempty (k))
      error ("simset: unknown option '%s'", args{i});
    endif
    opts.(names{k}) = args{i+1};
  endfor
endfunction
