# Tests of the result evaluation, the booking of a training feedback day and
# the data of the result-history charts.
zuv_add_test(records_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/records_booking_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/records_charts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/records_evaluation_test.cpp
  LIBS zuv_records zuv_test_support)
