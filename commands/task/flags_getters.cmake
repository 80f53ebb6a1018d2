# Task flags and data, and the task attribute getters.
brannic_add_command(bnSetData bnSetData.cpp)
brannic_add_command(bnNonPreemptable bnNonPreemptable.cpp)
brannic_add_command(bnNoSchedule bnNoSchedule.cpp)
brannic_add_command(bnGetData bnGetData.cpp)
brannic_add_command(bnInvokingTask bnInvokingTask.cpp)
foreach(getter bnGetPeriod bnGetBudget bnGetAbsDeadline bnGetRelease bnGetDeadline bnGetWCET
    bnGetPriority)
  brannic_add_command(${getter} ${getter}.cpp task_getter.cpp)
endforeach()

# The C-data side of a task, for the tests of these commands.
brannic_add_command(task_cprobe ${CMAKE_SOURCE_DIR}/tests/task_attrs/task_cprobe.cpp)
