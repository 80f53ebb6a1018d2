# The mailbox commands and the steps they share.
set(MAILBOX_STEPS ${CMAKE_CURRENT_SOURCE_DIR}/mailbox.cpp)
brannic_add_command(bnCreateMailbox bnCreateMailbox.cpp ${MAILBOX_STEPS})
brannic_add_command(bnPost bnPost.cpp ${MAILBOX_STEPS})
brannic_add_command(bnTryPost bnTryPost.cpp ${MAILBOX_STEPS})
brannic_add_command(bnFetch bnFetch.cpp ${MAILBOX_STEPS})
brannic_add_command(bnTryFetch bnTryFetch.cpp ${MAILBOX_STEPS})
brannic_add_command(bnRetrieve bnRetrieve.cpp ${MAILBOX_STEPS})
