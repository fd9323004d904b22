# Runs a program built natively and the same program built for Windows
# (under wine): both must succeed and print the same, line ends aside.
# SIZES="from=to" replaces the text `from` by `to` in the native output
# first (the sizes of the C types of a 32-bit build).
# cmake -DNATIVE=prog -DWINDOWS=prog.exe -DWINE=wine64 -DWORK=dir [-DSIZES=from=to]
#   -P compare_runs.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${WINDOWS} NAME_WE)
set(native_out ${WORK}/${name}.native.txt)
set(windows_out ${WORK}/${name}.windows.txt)
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${NATIVE} OUTPUT_FILE ${native_out} RESULT_VARIABLE native_status)
execute_process(COMMAND ${WINE} ${WINDOWS} OUTPUT_FILE ${windows_out} RESULT_VARIABLE windows_status)
if(NOT native_status EQUAL 0 OR NOT windows_status EQUAL 0)
  message(FATAL_ERROR "exit status: native ${native_status}, Windows ${windows_status}")
endif()
if(SIZES)
  string(REPLACE "=" ";" sizes "${SIZES}")
  list(GET sizes 0 from)
  list(GET sizes 1 to)
  file(READ ${native_out} text)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the native output has no \"${from}\"")
  endif()
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE ${native_out} "${text}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files --ignore-eol ${native_out} ${windows_out}
  RESULT_VARIABLE differ)
if(differ)
  # The first differing lines, for the report.
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} --strip-trailing-cr ${native_out} ${windows_out}
      OUTPUT_VARIABLE lines)
    string(REGEX MATCHALL "\n<" native_lines "\n${lines}")
    list(LENGTH native_lines count)
    string(SUBSTRING "${lines}" 0 6000 lines)
    message("${count} lines differ (< native, > Windows):\n${lines}")
  endif()
  message(FATAL_ERROR "${name}: the Windows build prints other results than the native one "
    "(${native_out}, ${windows_out})")
endif()
file(STRINGS ${native_out} rows)
list(LENGTH rows count)
message(STATUS "${name}: ${count} lines, the same from both builds")
