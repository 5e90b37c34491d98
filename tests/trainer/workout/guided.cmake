# Tests of the training-only run: its rules directly, and the stretch and
# workout screens driven headless from the start screen's training route.
zuv_add_test(workout_rules_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/workout_rules_test.cpp
  LIBS zuv_trainer_workout_core zuv_sheets_core zuv_test_support)

zuv_add_test(training_run_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/../frame/trainer_fixture.cpp ${CMAKE_CURRENT_LIST_DIR}/../frame/trainer_fixture.h
    ${CMAKE_CURRENT_LIST_DIR}/training_run_fixture.cpp ${CMAKE_CURRENT_LIST_DIR}/training_run_fixture.h
    ${CMAKE_CURRENT_LIST_DIR}/training_run_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/guided_workout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/readable_texts_test.cpp
  LIBS zuv_trainer_workout zuv_test_support zuv_qt_test_environment Qt6::Test)
