# Sleep, time and segments; kernel parameters and abort; timers; external
# triggers.
set(TASK_DIR ${CMAKE_SOURCE_DIR}/commands/task)
brannic_add_command(bnSleepUntil ${TASK_DIR}/bnSleepUntil.cpp ${TASK_DIR}/sleep.cpp)
brannic_add_command(bnSleep ${TASK_DIR}/bnSleep.cpp ${TASK_DIR}/sleep.cpp)
brannic_add_command(bnCurrentTime ${TASK_DIR}/bnCurrentTime.cpp)
brannic_add_command(bnSetNextSegment ${TASK_DIR}/bnSetNextSegment.cpp)
brannic_add_command(bnSetKernelParameter ${TASK_DIR}/bnSetKernelParameter.cpp)
brannic_add_command(bnAbortSimulation ${TASK_DIR}/bnAbortSimulation.cpp)
brannic_add_command(bnCreateTimer ${TASK_DIR}/bnCreateTimer.cpp ${TASK_DIR}/timer.cpp
  ${TASK_DIR}/handler_error.cpp)
brannic_add_command(bnCreatePeriodicTimer ${TASK_DIR}/bnCreatePeriodicTimer.cpp ${TASK_DIR}/timer.cpp
  ${TASK_DIR}/handler_error.cpp)
brannic_add_command(bnRemoveTimer ${TASK_DIR}/bnRemoveTimer.cpp)
brannic_add_command(bnCreateExternalTrigger ${TASK_DIR}/bnCreateExternalTrigger.cpp
  ${TASK_DIR}/handler_error.cpp)
