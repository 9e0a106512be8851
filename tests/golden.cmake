# Runs the replay tool on one golden input (options on the file's first line after "#!")
# and compares its output with the expected file.
file(STRINGS ${INPUT} first LIMIT_COUNT 1)
set(args "")
if(first MATCHES "^#!(.*)")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
file(READ ${INPUT} content)
string(REGEX REPLACE "^#![^\n]*\n" "" content "${content}")
# Each session has its own scratch files, so that sessions can run side by side.
get_filename_component(name ${INPUT} NAME_WE)
set(scratch ${CMAKE_CURRENT_BINARY_DIR}/golden_${name})
file(WRITE ${scratch}.in "${content}")
execute_process(COMMAND ${REPLAY} ${args}
  INPUT_FILE ${scratch}.in
  OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "replay exited with ${rc}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${scratch}.actual "${actual}")
  message(FATAL_ERROR "output differs from ${EXPECTED}; actual output:\n${actual}")
endif()
