# Jobs and the task attribute setters.
brannic_add_command(bnCreateJob bnCreateJob.cpp task_setter.cpp)
brannic_add_command(bnKillJob bnKillJob.cpp task_setter.cpp)
foreach(setter bnSetAbsDeadline bnSetBudget bnSetPeriod bnSetPriority bnSetDeadline bnSetWCET)
  brannic_add_command(${setter} ${setter}.cpp task_setter.cpp)
endforeach()
