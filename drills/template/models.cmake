# The template drill's model: plain C++ on the sheet description and the
# kernel alone, read by the program's build and by the fuzzers' build alike.
add_library(sansu_models_template STATIC ${CMAKE_CURRENT_LIST_DIR}/template_model.cpp)
target_include_directories(sansu_models_template PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(sansu_models_template PUBLIC sansu_sheet)
