# Semaphores, monitors and events.
brannic_add_command(bnCreateSemaphore ${CMAKE_CURRENT_LIST_DIR}/bnCreateSemaphore.cpp)
brannic_add_command(bnTake ${CMAKE_CURRENT_LIST_DIR}/bnTake.cpp)
brannic_add_command(bnGive ${CMAKE_CURRENT_LIST_DIR}/bnGive.cpp)
brannic_add_command(bnCreateMonitor ${CMAKE_CURRENT_LIST_DIR}/bnCreateMonitor.cpp)
brannic_add_command(bnEnterMonitor ${CMAKE_CURRENT_LIST_DIR}/bnEnterMonitor.cpp)
brannic_add_command(bnExitMonitor ${CMAKE_CURRENT_LIST_DIR}/bnExitMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exit_monitor.cpp)
brannic_add_command(bnCreateEvent ${CMAKE_CURRENT_LIST_DIR}/bnCreateEvent.cpp)
brannic_add_command(bnWait ${CMAKE_CURRENT_LIST_DIR}/bnWait.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exit_monitor.cpp)
brannic_add_command(bnNotify ${CMAKE_CURRENT_LIST_DIR}/bnNotify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notify.cpp)
brannic_add_command(bnNotifyAll ${CMAKE_CURRENT_LIST_DIR}/bnNotifyAll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notify.cpp)
