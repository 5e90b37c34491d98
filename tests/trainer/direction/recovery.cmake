# Tests of the direction run's recovery steps, condition gate and progress log.
zuv_add_test(recovery_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/analysis_log_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/condition_gate_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exercise_catalogue_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_days_since_trained_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_state_test.cpp
  LIBS zuv_recovery zuv_desktop_language)

# The table steps on small fixture databases.
zuv_add_test(recovery_tables_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/direction_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_tables_test.cpp
  LIBS zuv_recovery SQLite::SQLite3)

# The same steps on the shipped database, also over one damaged field at a time.
zuv_add_test(recovery_shipped_database_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/recovery_damaged_fields_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_shipped_database_test.cpp
  LIBS zuv_recovery zuv_test_support)
