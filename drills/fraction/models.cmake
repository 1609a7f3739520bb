# The five fraction drills: the models, plain C++ on the sheet description and the
# kernel alone, so that a widget included in a model fails the build.
# Read by the program's build and by the fuzzers' build alike.
add_library(sansu_models_fraction STATIC
  ${CMAKE_CURRENT_LIST_DIR}/mixed_number.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ratio_question.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fraction_add_sub_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fraction_pairs_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fraction_addition_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fraction_subtraction_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fraction_mul_div_model.cpp
)
target_include_directories(sansu_models_fraction PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(sansu_models_fraction PUBLIC sansu_sheet)
