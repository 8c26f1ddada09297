# The Windows program (build/windows/Mirelta.exe, built by the windows preset):
# its resource section read back, and its scenarios under Wine (wine_harness.py).
set(MIRELTA_WINDOWS_PROGRAM ${PROJECT_SOURCE_DIR}/build/windows/Mirelta.exe)

mirelta_e2e_test(wine_resources wine_resources_test.py
  ${MIRELTA_WINDOWS_PROGRAM} ${PROJECT_SOURCE_DIR}/assets/pictures/program.ico)

# The stand-in browser that the link scenario registers in the Wine prefix.
find_program(MIRELTA_MINGW_CC i686-w64-mingw32-gcc REQUIRED)
set(MIRELTA_WINE_RECORDER ${CMAKE_CURRENT_BINARY_DIR}/wine_url_recorder.exe)
add_custom_command(
  OUTPUT ${MIRELTA_WINE_RECORDER}
  COMMAND ${MIRELTA_MINGW_CC} -std=c11 -Wall -Wextra -Werror -O2 -mwindows -static -s
          -o ${MIRELTA_WINE_RECORDER} ${CMAKE_CURRENT_SOURCE_DIR}/wine_url_recorder.c
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/wine_url_recorder.c
  COMMENT "Building the stand-in browser for the Wine scenarios"
  VERBATIM)
add_custom_target(wine_url_recorder ALL DEPENDS ${MIRELTA_WINE_RECORDER})

list(APPEND MIRELTA_E2E_ENVIRONMENT
  MIRELTA_WINDOWS=${MIRELTA_WINDOWS_PROGRAM}
  MIRELTA_WINE_RECORDER=${MIRELTA_WINE_RECORDER})

# One Wine prefix for all: one scenario at a time.
foreach(scenario window pointer links mouse)
  mirelta_e2e_test(wine_${scenario} wine_${scenario}_test.py)
  set_tests_properties(wine_${scenario} PROPERTIES RESOURCE_LOCK wine_prefix TIMEOUT 180)
endforeach()
