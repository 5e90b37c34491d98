# The direction run's recovery steps, condition gate and progress log.
add_library(zuv_recovery STATIC
  ${CMAKE_CURRENT_LIST_DIR}/analysis_log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/condition_gate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recovery_days_since_trained.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recovery_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recovery_tables.cpp)
target_include_directories(zuv_recovery PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zuv_recovery PUBLIC zuv_catalogue zuv_db)
