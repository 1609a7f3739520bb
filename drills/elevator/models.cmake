# The two elevator drills: the models, plain C++ on the sheet description and the
# kernel alone, so that a widget included in a model fails the build.
# Read by the program's build and by the fuzzers' build alike.
add_library(sansu_models_elevator STATIC
  ${CMAKE_CURRENT_LIST_DIR}/elevator_chain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/elevator_grading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/elevator_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/add_subtract_elevator_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/multiply_divide_elevator_model.cpp
)
target_include_directories(sansu_models_elevator PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(sansu_models_elevator PUBLIC sansu_sheet)
