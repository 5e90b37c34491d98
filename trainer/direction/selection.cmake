# The exercise selection of a training day: muscle flags and order, the
# muscle pickers, suitability and part loads, and the writing of each chosen
# exercise with its set method and working weight.
add_library(zuv_selection STATIC
  ${CMAKE_CURRENT_LIST_DIR}/selection_pickers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection_prescription.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection_suitability.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection_writer.cpp)
target_include_directories(zuv_selection PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zuv_selection PUBLIC zuv_recovery zuv_db zuv_trainer_frame_core)

# The questions on the suite's message boxes, for the analysis screen.
add_library(zuv_selection_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/selection_message_boxes.cpp)
target_link_libraries(zuv_selection_ui PUBLIC zuv_selection zuv_ui zuv_screen_rules)
