# File command suites: each test works in a folder of its own made with mkdtemp.
set(files_tests ${CMAKE_CURRENT_SOURCE_DIR}/files)

korvane_test(files_test
  ${files_tests}/listing_test.cpp
  ${files_tests}/manage_test.cpp
  ${files_tests}/text_files_test.cpp)
target_link_libraries(files_test PRIVATE korvane_files)

# Its own program: GIO fixes the trash location at its first use in a process.
korvane_test(files_trash_test ${files_tests}/trash_test.cpp)
target_link_libraries(files_trash_test PRIVATE korvane_files)

# The commands as the page meets them, through the korvane-invoke driver.
korvane_test(files_invoke_test ${files_tests}/invoke_test.cpp)
target_link_libraries(files_invoke_test PRIVATE nlohmann_json::nlohmann_json)
target_compile_definitions(files_invoke_test PRIVATE KORVANE_INVOKE="$<TARGET_FILE:korvane-invoke>")
add_dependencies(files_invoke_test korvane-invoke)

# Benchmark of the listing and the text read (prints figures; not run by ctest).
add_executable(files_bench ${files_tests}/files_bench.cpp)
target_link_libraries(files_bench PRIVATE korvane_dispatch)

# The temporary folder helper of every area's tests (support/).
foreach(target files_test files_trash_test files_invoke_test files_bench)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endforeach()
