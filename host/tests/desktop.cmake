# The real window under Xvfb + openbox, driven through WebKitWebDriver (ctest runs inside
# tools/test-session.sh).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

add_test(NAME desktop_smoke
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/desktop/smoke_test.py $<TARGET_FILE:korvane>)
set_tests_properties(desktop_smoke PROPERTIES TIMEOUT 300)

# Bridge and start-up figures; run by hand: ninja bridge_bench (not part of ctest).
add_custom_target(bridge_bench
  COMMAND ${PROJECT_SOURCE_DIR}/tools/test-session.sh
          ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/desktop/bridge_bench.py $<TARGET_FILE:korvane>
  DEPENDS korvane
  USES_TERMINAL
  VERBATIM)
