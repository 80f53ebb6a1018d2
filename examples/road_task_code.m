## -*- texinfo -*-
## @deftypefn {} {@var{exectime} =} road_task_code (@var{segment}, @var{msg})
## Code of the example's sending task: sends @var{msg}.value to node
## @var{msg}.to of network @var{msg}.network as a message of 200 units.
## @end deftypefn
function exectime = road_task_code (segment, msg)
  bnSendMsg ([msg.network msg.to], msg.value, 200);
  exectime = -1;
endfunction
