# The direction run's recovery steps, condition gate, progress log and the
# catalogue's vocabularies.
add_library(zuv_recovery STATIC
  ${CMAKE_CURRENT_LIST_DIR}/analysis_log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/condition_gate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recovery_days_since_trained.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recovery_state.cpp)
target_include_directories(zuv_recovery PUBLIC ${CMAKE_CURRENT_LIST_DIR})

# Their table access, once the database layer is there.
if(TARGET zuv_db)
  target_sources(zuv_recovery PRIVATE ${CMAKE_CURRENT_LIST_DIR}/recovery_tables.cpp)
  target_link_libraries(zuv_recovery PUBLIC zuv_db)
endif()
