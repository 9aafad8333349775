# The permission set and its scopes.
korvane_test(permissions_test plugins/permissions_test.cpp plugins/scope_test.cpp)
target_link_libraries(permissions_test PRIVATE korvane_permissions)
target_include_directories(permissions_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

# One suite per plug-in, on the real shell library (the window ones need the session's display).
foreach(suite store http opener dialog notification window local_file_scheme)
  korvane_test(${suite}_test plugins/${suite}_test.cpp)
  target_link_libraries(${suite}_test PRIVATE korvane_shell)
  target_include_directories(${suite}_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endforeach()

# The plug-ins in the real window, driven through WebKitWebDriver.
desktop_test(desktop_plugins plugins_test.py 300)

# Figures, not a test: build/host/store_bench
add_executable(store_bench plugins/store_bench.cpp)
target_link_libraries(store_bench PRIVATE korvane_shell)
target_include_directories(store_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
