korvane_test(router_test shell/router_test.cpp)
target_link_libraries(router_test PRIVATE korvane_router)

korvane_test(startup_test shell/startup_test.cpp)
target_link_libraries(startup_test PRIVATE korvane_run)
