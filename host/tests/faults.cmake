# Fault safety across areas: a disk that fills during a save, damaged data files.
korvane_test(faults_test faults/disk_full_test.cpp faults/corrupt_data_file_test.cpp)
target_link_libraries(faults_test PRIVATE korvane_protect korvane_shell)
target_include_directories(faults_test PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/files ${CMAKE_CURRENT_SOURCE_DIR}/protect)
