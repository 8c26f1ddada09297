# The Linux installation, into a scratch prefix.
if(NOT MIRELTA_SANITIZED_BUILD)
  mirelta_e2e_test(linux_install linux_install_test.py)
  set_property(TEST linux_install APPEND PROPERTY ENVIRONMENT E2E_BUILD_DIR=${CMAKE_BINARY_DIR})
endif()
