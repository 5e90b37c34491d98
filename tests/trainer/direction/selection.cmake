# Tests of the exercise selection of a training day.
zuv_add_test(selection_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/selection_prescription_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selection_run_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selection_suitability_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selection_writer_test.cpp
  LIBS zuv_selection zuv_trainer_setup_core zuv_test_support zuv_desktop_language)

zuv_add_test(selection_message_boxes_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/selection_message_boxes_test.cpp
  LIBS zuv_selection_ui)
