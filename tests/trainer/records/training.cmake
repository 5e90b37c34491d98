# Tests of the training arithmetic, the set prescription and the muscle-hit tally.
zuv_add_test(training_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/training_arithmetic_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/training_prescription_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/training_shipped_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/training_tables_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/training_tally_test.cpp
  LIBS zuv_training zuv_test_support)
