# Result evaluation, the booking of a training feedback day and the data of
# the history charts, over the training arithmetic and the catalogue.
add_library(zuv_records STATIC
  ${CMAKE_CURRENT_LIST_DIR}/records_booking.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records_cells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records_charts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records_evaluation.cpp)
target_include_directories(zuv_records PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zuv_records PUBLIC zuv_training zuv_catalogue zuv_trainer_frame_core zuv_db)

# The history charts on the suite's chart control, for every screen that
# shows an exercise's results.
add_library(zuv_records_ui STATIC ${CMAKE_CURRENT_LIST_DIR}/history_chart_view.cpp)
target_link_libraries(zuv_records_ui PUBLIC zuv_records zuv_ui)
