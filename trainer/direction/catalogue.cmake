# The catalogue's vocabularies: muscle groups, muscle parts and the markers
# stored in the exercise rows, shared by every step that reads the catalogue.
add_library(zuv_catalogue STATIC ${CMAKE_CURRENT_LIST_DIR}/exercise_catalogue.cpp)
target_include_directories(zuv_catalogue PUBLIC ${CMAKE_CURRENT_LIST_DIR})
