# libFuzzer targets: built with clang in the sanitizer build (KORVANE_SANITIZE). Each runs from
# its seed corpus in fuzz/corpus/<name>; host/tests/fuzz/run_fuzzers.sh drives them.
if(NOT KORVANE_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  return()
endif()

add_custom_target(fuzz_targets)
function(korvane_fuzz name)
  add_executable(${name}_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${name}_fuzz.cpp)
  target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name}_fuzz PRIVATE ${ARGN})
  add_dependencies(fuzz_targets ${name}_fuzz)
endfunction()

korvane_fuzz(dispatch korvane_dispatch)
korvane_fuzz(enc_file korvane_protect)
korvane_fuzz(backup korvane_protect)
korvane_fuzz(base64 korvane_protect)
korvane_fuzz(assets fixture_packed_assets)
korvane_fuzz(path_scope korvane_permissions)
