# Task flags and data, and the task attribute getters.
foreach(getter bnGetPeriod bnGetBudget bnGetAbsDeadline bnGetRelease bnGetDeadline bnGetWCET
    bnGetPriority)
  brannic_add_command(${getter} ${getter}.cpp task_getter.cpp)
endforeach()
