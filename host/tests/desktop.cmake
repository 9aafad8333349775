# The real window under Xvfb + openbox, driven through WebKitWebDriver (ctest runs inside
# tools/test-session.sh).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

add_test(NAME desktop_smoke
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/desktop/smoke_test.py $<TARGET_FILE:korvane>)
set_tests_properties(desktop_smoke PROPERTIES TIMEOUT 300)

add_test(NAME desktop_protection
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/desktop/test_protection.py $<TARGET_FILE:korvane>)
set_tests_properties(desktop_protection PROPERTIES TIMEOUT 600)

add_test(NAME desktop_files
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/desktop/test_files.py $<TARGET_FILE:korvane> ${KORVANE_BROKER_ORIGIN})
set_tests_properties(desktop_files PROPERTIES TIMEOUT 300)

add_test(NAME desktop_email
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/desktop/test_email.py $<TARGET_FILE:korvane>)
set_tests_properties(desktop_email PROPERTIES TIMEOUT 300)

# The GTK print dialog from the Accounting view, answered with xdotool; PDFs read with poppler-utils.
add_test(NAME desktop_print
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/desktop/test_print.py $<TARGET_FILE:korvane>)
set_tests_properties(desktop_print PROPERTIES TIMEOUT 300)

# Sign-in, encryption, a CRM edit, close and reopen, and a question to AI Chat against the stand-in
# broker on the port the build was made for.
add_test(NAME desktop_typical_road
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/desktop/test_typical_road.py $<TARGET_FILE:korvane> ${KORVANE_BROKER_ORIGIN})
set_tests_properties(desktop_typical_road PROPERTIES TIMEOUT 300)

add_test(NAME desktop_title_bar
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/desktop/title_bar_test.py $<TARGET_FILE:korvane>)
# Clicks through the X server and a prepared store file: nothing else may run meanwhile.
set_tests_properties(desktop_title_bar PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)

# Bridge and start-up figures; run by hand: ninja bridge_bench (not part of ctest).
add_custom_target(bridge_bench
  COMMAND ${PROJECT_SOURCE_DIR}/tools/test-session.sh
          ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/desktop/bridge_bench.py $<TARGET_FILE:korvane>
  DEPENDS korvane
  USES_TERMINAL
  VERBATIM)

# Every desktop_* test (of any area; this file is included last) drives the one display and its
# pointer, so they run one at a time.
get_property(korvane_tests DIRECTORY PROPERTY TESTS)
foreach(test IN LISTS korvane_tests)
  if(test MATCHES "^desktop_")
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK korvane-display)
  endif()
endforeach()
