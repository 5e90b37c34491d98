zuv_add_test(nutrition_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/nutrition_calories_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/nutrition_direction_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/nutrition_meals_test.cpp
  LIBS zuv_nutrition zuv_test_support)

zuv_add_test(nutrition_message_boxes_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/nutrition_message_boxes_test.cpp
  LIBS zuv_nutrition_ui)
