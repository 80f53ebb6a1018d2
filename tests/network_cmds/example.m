## The main example runs under every wired protocol and every message
## arrives equal to what was sent.

%!test
%! addpath (fullfile (getenv ("BRANNIC_SOURCE_DIR"), "examples"));
%! for p = 1:6
%!   out = evalc ("message_road (p)");
%!   assert (! isempty (strfind (out, "6 of 6 messages delivered equal to what was sent")));
%!   assert (! isempty (strfind (out, "3 of 3 messages delivered equal to what was sent")));
%!   assert (isempty (strfind (out, "???")));
%!   assert (numel (strfind (out, " yes (")), 9);
%! endfor
%! assert_no_live_records ();
