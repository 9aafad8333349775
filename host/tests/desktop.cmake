# The real window under Xvfb + openbox, driven through WebKitWebDriver (ctest runs inside
# tools/test-session.sh).
desktop_test(desktop_smoke smoke_test.py 300)
desktop_test(desktop_protection test_protection.py 600)
desktop_test(desktop_files test_files.py 300 ${KORVANE_BROKER_ORIGIN})
desktop_test(desktop_email test_email.py 300)
# The GTK print dialog from the Accounting view, answered with xdotool; PDFs read with poppler-utils.
desktop_test(desktop_print test_print.py 300)
# Sign-in, encryption, a CRM edit, close and reopen, and a question to AI Chat against the stand-in
# broker on the port the build was made for.
desktop_test(desktop_typical_road test_typical_road.py 300 ${KORVANE_BROKER_ORIGIN})
desktop_test(desktop_title_bar title_bar_test.py 300)
# Clicks through the X server and a prepared store file: nothing else may run meanwhile.
set_tests_properties(desktop_title_bar PROPERTIES RUN_SERIAL TRUE)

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
