# Tests of the training arithmetic, the set prescription and the muscle-hit tally.
set(training_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/training_arithmetic_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/training_prescription_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/training_tally_test.cpp)
if(TARGET zuv_db AND EXISTS ${PROJECT_SOURCE_DIR}/platform/db/recordset.cpp)
  list(APPEND training_test_sources ${CMAKE_CURRENT_LIST_DIR}/training_tables_test.cpp)
endif()
zuv_add_test(training_test SOURCES ${training_test_sources} LIBS zuv_training)
