# Tests of the direction run's recovery steps, condition gate and progress log.
zuv_add_test(recovery_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/analysis_log_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/condition_gate_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exercise_catalogue_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_days_since_trained_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_state_test.cpp
  LIBS zuv_recovery)
