# Ratio and proportion, geometry of solids and the story drill: the models, plain C++ on the sheet description and the
# kernel alone, so that a widget included in a model fails the build.
# Read by the program's build and by the fuzzers' build alike.
add_library(sansu_models_ratio_geometry STATIC
  ${CMAKE_CURRENT_LIST_DIR}/word_pieces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ratio_proportion_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/geometry_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/geometry_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/story_model.cpp
)
target_include_directories(sansu_models_ratio_geometry PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(sansu_models_ratio_geometry PUBLIC sansu_sheet sansu_models_fraction)
