# Tests of the result evaluation and the booking of a training feedback day.
zuv_add_test(records_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/records_booking_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/records_charts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/records_evaluation_test.cpp
  LIBS zuv_records zuv_test_support)
