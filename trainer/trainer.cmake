# The trainer executable, installed beside the databases. Its screens come
# from the areas' folders, each registering them in app/main.cpp.
zuv_add_program(trainer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/main.cpp
  LIBS
    zuv_trainer_frame
    zuv_trainer_intake
    zuv_trainer_setup
    zuv_sheets
    zuv_feedback
    zuv_trainer_analysis
    zuv_trainer_workout)
install(TARGETS trainer DESTINATION ${ZUV_INSTALL_DIR})
