# The nutrition direction: the day's calories and shares, the meal split and
# the saving of the day's nutrition rows.
add_library(zuv_nutrition STATIC
  ${CMAKE_CURRENT_LIST_DIR}/nutrition_calories.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nutrition_direction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nutrition_meals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nutrition_prompts.cpp)
target_include_directories(zuv_nutrition PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zuv_nutrition PUBLIC zuv_db PRIVATE zuv_system)

# The prompts on the suite's message boxes, for the analysis screen.
add_library(zuv_nutrition_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/nutrition_message_boxes.cpp)
target_link_libraries(zuv_nutrition_ui PUBLIC zuv_nutrition zuv_ui zuv_screen_rules)
