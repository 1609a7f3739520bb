# Runs PROGRAM with ARGUMENT and keeps what it prints in OUTPUT (a file the
# build installs, made by the program itself so that the two never differ).
# A sanitizer build's leak check is for the tests, not for this step.
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND ${PROGRAM} ${ARGUMENT} OUTPUT_FILE ${OUTPUT}.new RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT}.new)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} failed: ${status}")
endif()
file(RENAME ${OUTPUT}.new ${OUTPUT})
