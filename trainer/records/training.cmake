# The training arithmetic, the set prescription and the muscle-hit tally,
# with their table layer over the database layer.
add_library(zuv_training STATIC
  ${CMAKE_CURRENT_LIST_DIR}/training_arithmetic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/training_prescription.cpp
  ${CMAKE_CURRENT_LIST_DIR}/training_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/training_tally.cpp)
target_include_directories(zuv_training PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zuv_training PUBLIC zuv_catalogue zuv_db)
