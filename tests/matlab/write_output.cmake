# Runs a program and keeps what it prints in a file.
# cmake -DPROGRAM=prog [-DARGUMENT=arg] -DOUTPUT=file -P write_output.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${PROGRAM} ${ARGUMENT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT}: exit status ${status}")
endif()
