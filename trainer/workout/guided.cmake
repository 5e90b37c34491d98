# The training-only run: the warm-up and cool-down stretch screens and the
# two guided workouts (gym and Floorly). zuv_trainer_workout_core holds the
# rules without widgets (the exercise counter, the shown values, the
# repetition memory); zuv_trainer_workout adds the four screens and their
# registration.
add_library(zuv_trainer_workout_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/workout_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/workout_rules.h)
target_include_directories(zuv_trainer_workout_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zuv_trainer_workout_core PUBLIC zuv_basic zuv_training zuv_trainer_frame_core)

add_library(zuv_trainer_workout STATIC
  ${CMAKE_CURRENT_LIST_DIR}/frm_r_stretch.cpp ${CMAKE_CURRENT_LIST_DIR}/frm_r_stretch.h
  ${CMAKE_CURRENT_LIST_DIR}/frm_r_stretch2.cpp ${CMAKE_CURRENT_LIST_DIR}/frm_r_stretch2.h
  ${CMAKE_CURRENT_LIST_DIR}/guided_workout.cpp ${CMAKE_CURRENT_LIST_DIR}/guided_workout.h
  ${CMAKE_CURRENT_LIST_DIR}/show_workout3.cpp ${CMAKE_CURRENT_LIST_DIR}/show_workout3.h
  ${CMAKE_CURRENT_LIST_DIR}/show_workout_floorly.cpp ${CMAKE_CURRENT_LIST_DIR}/show_workout_floorly.h
  ${CMAKE_CURRENT_LIST_DIR}/stretch_screen.cpp ${CMAKE_CURRENT_LIST_DIR}/stretch_screen.h
  ${CMAKE_CURRENT_LIST_DIR}/training_run.cpp ${CMAKE_CURRENT_LIST_DIR}/training_run.h
  ${CMAKE_CURRENT_LIST_DIR}/workout_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/workout_screens.h)
target_link_libraries(zuv_trainer_workout PUBLIC
  zuv_trainer_workout_core zuv_workout_shared zuv_trainer_frame zuv_screen_look zuv_screen_rules zuv_ui_data)
