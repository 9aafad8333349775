# The permission set and its scopes.
korvane_test(permissions_test plugins/permissions_test.cpp plugins/scope_test.cpp)
target_link_libraries(permissions_test PRIVATE korvane_permissions)
