# The training arithmetic, the set prescription and the muscle-hit tally.
add_library(zuv_training STATIC
  ${CMAKE_CURRENT_LIST_DIR}/training_arithmetic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/training_prescription.cpp
  ${CMAKE_CURRENT_LIST_DIR}/training_tally.cpp)
target_include_directories(zuv_training PUBLIC ${CMAKE_CURRENT_LIST_DIR})
