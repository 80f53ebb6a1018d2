# Semaphores, monitors and events.
brannic_add_command(bnCreateSemaphore ${CMAKE_CURRENT_LIST_DIR}/bnCreateSemaphore.cpp)
brannic_add_command(bnTake ${CMAKE_CURRENT_LIST_DIR}/bnTake.cpp)
brannic_add_command(bnGive ${CMAKE_CURRENT_LIST_DIR}/bnGive.cpp)
