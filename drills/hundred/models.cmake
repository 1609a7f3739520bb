# The hundred-square game and the board of applied problems: the models, plain C++ on the sheet description and the
# kernel alone, so that a widget included in a model fails the build.
# Read by the program's build and by the fuzzers' build alike.
add_library(sansu_models_hundred STATIC
  ${CMAKE_CURRENT_LIST_DIR}/board_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hundred_square_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/applied_problem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/applied_problem_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/applied_problems_rows_1_2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/applied_problems_rows_3_4.cpp
  ${CMAKE_CURRENT_LIST_DIR}/applied_problems_rows_5_6.cpp
  ${CMAKE_CURRENT_LIST_DIR}/applied_problems_rows_7_8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/applied_problems_rows_9_10.cpp
  ${CMAKE_CURRENT_LIST_DIR}/applied_board_model.cpp
)
target_include_directories(sansu_models_hundred PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(sansu_models_hundred PUBLIC sansu_sheet)
