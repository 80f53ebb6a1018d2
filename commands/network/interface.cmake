# The commands on the kernel's own node of a network.
brannic_add_command(bnSetNetworkParameter ${CMAKE_CURRENT_LIST_DIR}/bnSetNetworkParameter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/getNetwork.cpp)
brannic_add_command(bnDiscardUnsentMessages ${CMAKE_CURRENT_LIST_DIR}/bnDiscardUnsentMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/getNetwork.cpp)

# Sets the protocol state a discard looks at, for the tests of these commands.
brannic_add_mex(ifaceprobe ${CMAKE_SOURCE_DIR}/tests/network_iface/ifaceprobe.cpp)
