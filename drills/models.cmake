# Every family's models and the catalogue of them: plain C++, read by the
# program's build and by the fuzzers' build alike.
foreach(family number fraction ratio_geometry elevator hundred)
  include(${CMAKE_CURRENT_LIST_DIR}/${family}/models.cmake)
endforeach()
add_library(sansu_model_catalogue STATIC ${CMAKE_CURRENT_LIST_DIR}/model_catalogue.cpp)
target_include_directories(sansu_model_catalogue PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(sansu_model_catalogue PUBLIC
  sansu_models_number sansu_models_fraction sansu_models_ratio_geometry sansu_models_elevator sansu_models_hundred)
