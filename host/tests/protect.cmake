# Data protection: primitives and formats, the real Secret Service, the encrypted workspace,
# crash safety of its writes, and files exchanged with an independent implementation.
korvane_test(protect_crypto_test protect/crypto_test.cpp)
target_link_libraries(protect_crypto_test PRIVATE korvane_protect)

korvane_test(protect_format_test protect/format_test.cpp)
target_link_libraries(protect_format_test PRIVATE korvane_protect)

korvane_test(protect_store_test protect/store_test.cpp)
target_link_libraries(protect_store_test PRIVATE korvane_protect korvane_dispatch)
target_compile_definitions(protect_store_test PRIVATE KORVANE_INVOKE="$<TARGET_FILE:korvane-invoke>")
add_dependencies(protect_store_test korvane-invoke)

korvane_test(protect_workspace_test protect/workspace_test.cpp)
target_link_libraries(protect_workspace_test PRIVATE korvane_protect)

add_executable(protect_save_loop protect/save_loop.cpp)
target_link_libraries(protect_save_loop PRIVATE korvane_protect)
korvane_test(protect_crash_test protect/crash_test.cpp)
target_link_libraries(protect_crash_test PRIVATE korvane_protect)
target_compile_definitions(protect_crash_test PRIVATE KORVANE_SAVE_LOOP="$<TARGET_FILE:protect_save_loop>")
add_dependencies(protect_crash_test protect_save_loop)

# Debian's own interpreter: python3-cryptography and python3-argon2 are installed for it.
find_program(KORVANE_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_test(NAME protect_interop
         COMMAND ${KORVANE_DEBIAN_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/protect/interop.py $<TARGET_FILE:korvane-invoke>)
# Uses the program's own "data-key" entry, which every such test shares.
set_tests_properties(protect_interop PROPERTIES RESOURCE_LOCK korvane-data-key)

# Figures, not a test: tools/test-session.sh build/host/protect_bench
add_executable(protect_bench protect/bench.cpp)
target_link_libraries(protect_bench PRIVATE korvane_protect)

# The temporary folder helper of every area's tests (support/).
foreach(target protect_store_test protect_workspace_test protect_crash_test protect_bench)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endforeach()
