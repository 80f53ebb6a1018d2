## d = value_classes ()
## A fresh folder, for the path, with two classes. b4old () is an old-style
## class object (a struct in a class), which the host cannot copy inside a
## cell. Tally (id) is a handle object whose delete method appends id to the
## global tally.deleted and then runs tally.act, when set, once (it is
## emptied first): tally.result gets its result, or the message of its
## error, and tally.printed what it printed.
function d = value_classes ()
  d = tempname ();
  mkdir (fullfile (d, "@b4old"));
  write (fullfile (d, "@b4old", "b4old.m"),
         {"function o = b4old ()", "  o = class (struct ('a', 1), 'b4old');", "endfunction"});
  write (fullfile (d, "Tally.m"),
         {"classdef Tally < handle", "  properties", "    id = 0;", "  endproperties", ...
          "  methods", "    function obj = Tally (id)", "      if (nargin > 0)", "        obj.id = id;", "      endif", ...
          "    endfunction", ...
          "    function delete (obj)", "      global tally", "      tally.deleted(end+1) = obj.id;", ...
          "      if (isfield (tally, 'act') && ! isempty (tally.act))", "        a = tally.act;", ...
          "        tally.act = [];", "        try", "          tally.printed = evalc ('tally.result = a ();');", ...
          "        catch err", "          tally.result = err.message;", "        end_try_catch", ...
          "      endif", "    endfunction", "  endmethods", "endclassdef"});
endfunction

function write (file, lines)
  fid = fopen (file, "w");
  fprintf (fid, "%s\n", lines{:});
  fclose (fid);
endfunction
