# Multiples, divisors, equal fractions and common denominators: the models, plain C++ on the sheet description and the
# kernel alone, so that a widget included in a model fails the build.
# Read by the program's build and by the fuzzers' build alike.
add_library(sansu_models_number STATIC
  ${CMAKE_CURRENT_LIST_DIR}/lowest_terms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/multiples_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/equal_fractions_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common_denominators_model.cpp
)
target_include_directories(sansu_models_number PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(sansu_models_number PUBLIC sansu_sheet)
