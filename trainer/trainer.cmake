# The trainer executable, installed beside the databases. Its screens come
# from the areas' folders, each registered in app/program_screens.cpp, which
# the whole-day tests share with the program.
add_library(zuv_trainer_screens STATIC
  ${CMAKE_CURRENT_LIST_DIR}/app/program_screens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/program_screens.h)
target_include_directories(zuv_trainer_screens PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zuv_trainer_screens PUBLIC
  zuv_trainer_frame
  zuv_trainer_intake
  zuv_trainer_setup
  zuv_sheets
  zuv_feedback
  zuv_trainer_analysis
  zuv_trainer_workout)

zuv_add_program(trainer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/main.cpp
  LIBS zuv_trainer_screens)
zuv_install_program(trainer)
