# Tests of the direction run's recovery steps, condition gate and progress log.
zuv_add_test(recovery_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/analysis_log_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/condition_gate_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exercise_catalogue_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_days_since_trained_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_state_test.cpp
  LIBS zuv_recovery)

# The table steps need the database layer.
if(TARGET zuv_db)
  zuv_add_test(recovery_tables_test
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/direction_fixture.cpp
      ${CMAKE_CURRENT_LIST_DIR}/recovery_tables_test.cpp
    LIBS zuv_recovery SQLite::SQLite3)
endif()

# The same steps on the shipped database.
if(TARGET zuv_db AND TARGET zuv_test_support)
  zuv_add_test(recovery_shipped_database_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/recovery_shipped_database_test.cpp
    LIBS zuv_recovery zuv_test_support)
endif()
