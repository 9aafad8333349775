# The packed web application, made by the real generator from a small fixture build.
korvane_pack_assets(fixture_packed_assets ${CMAKE_CURRENT_SOURCE_DIR}/package/fixture-dist)
korvane_test(assets_test package/assets_test.cpp)
target_link_libraries(assets_test PRIVATE fixture_packed_assets)
target_compile_definitions(assets_test PRIVATE KORVANE_FIXTURE_DIST="${CMAKE_CURRENT_SOURCE_DIR}/package/fixture-dist")
