# The training feedback screens and what they share with the guided
# workouts. zuv_workout_shared puts the result evaluation and the history
# charts on a screen's controls; zuv_feedback adds the gym and Floorly
# feedback screens, their page model and the booking of the day, and their
# registration.
add_library(zuv_workout_shared STATIC
  ${CMAKE_CURRENT_LIST_DIR}/history_chart_view.cpp ${CMAKE_CURRENT_LIST_DIR}/history_chart_view.h
  ${CMAKE_CURRENT_LIST_DIR}/result_controls.cpp ${CMAKE_CURRENT_LIST_DIR}/result_controls.h)
target_include_directories(zuv_workout_shared PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zuv_workout_shared PUBLIC zuv_records_ui)

add_library(zuv_feedback STATIC
  ${CMAKE_CURRENT_LIST_DIR}/feedback_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/feedback_screens.h
  ${CMAKE_CURRENT_LIST_DIR}/frm_print2.cpp ${CMAKE_CURRENT_LIST_DIR}/frm_print2.h
  ${CMAKE_CURRENT_LIST_DIR}/frm_print2_floorly.cpp ${CMAKE_CURRENT_LIST_DIR}/frm_print2_floorly.h
  ${CMAKE_CURRENT_LIST_DIR}/training_feedback.cpp ${CMAKE_CURRENT_LIST_DIR}/training_feedback.h)
target_link_libraries(zuv_feedback PUBLIC zuv_workout_shared zuv_sheets zuv_trainer_frame zuv_screen_rules zuv_ui_data)
