# The Linux program's robustness: the flood (20,000 movements, 200 clicks, then
# the window closed) and the faults (the window closed under the failure
# message, the X server gone, a browser that fails or never returns).
# The sanitized build runs the flood alone, with its leak check.
mirelta_e2e_test(linux_flood linux_flood_test.py)
# About half a minute under the sanitizers here; room for a slower machine.
set_tests_properties(linux_flood PROPERTIES TIMEOUT 180)
if(MIRELTA_SANITIZED_BUILD)
  set_property(TEST linux_flood APPEND PROPERTY ENVIRONMENT MIRELTA_E2E_SANITIZED=1)
else()
  mirelta_e2e_test(linux_faults linux_faults_test.py)
endif()
