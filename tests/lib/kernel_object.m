## obj = kernel_object (registry, name)
## The element named `name` of a registry of the current stand-in kernel's
## state ("tasks", "handlers", "semaphores", "monitors", "events", ...);
## empty when there is none.
function obj = kernel_object (registry, name)
  all = kernel_standin ("state").(registry);
  obj = all(strcmp ({all.name}, name));
endfunction
