# Overrun handlers, task logs and block system calls.
brannic_add_command(bnAttachDLHandler bnAttachDLHandler.cpp overrun.cpp ${CMAKE_SOURCE_DIR}/commands/task/handler_error.cpp)
brannic_add_command(bnAttachWCETHandler bnAttachWCETHandler.cpp overrun.cpp ${CMAKE_SOURCE_DIR}/commands/task/handler_error.cpp)
brannic_add_command(bnCreateLog bnCreateLog.cpp)
brannic_add_command(bnLogStart bnLogStart.cpp)
brannic_add_command(bnLogStop bnLogStop.cpp)
brannic_add_command(bnLogNow bnLogNow.cpp)
brannic_add_command(bnCallBlockSystem bnCallBlockSystem.cpp)
