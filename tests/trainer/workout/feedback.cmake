# The training feedback screens driven headless in the main window, and the
# shared result and chart controls.
zuv_add_test(feedback_screens_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/feedback_screens_test.cpp
  LIBS zuv_feedback zuv_test_support zuv_qt_test_environment Qt6::Test)

zuv_add_test(history_chart_view_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/history_chart_view_test.cpp
  LIBS zuv_workout_shared zuv_test_support zuv_qt_test_environment)
