# Runs the program with no display to open a window on and checks its one-line answer.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          --unset=QT_QPA_PLATFORM ${PROGRAM}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "expected exit code 1, got '${rc}'; stderr: ${err}")
endif()
if(NOT err STREQUAL "zivra: no display to open the window on (DISPLAY is not set)\n")
  message(FATAL_ERROR "unexpected stderr: '${err}'")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "unexpected stdout: '${out}'")
endif()
