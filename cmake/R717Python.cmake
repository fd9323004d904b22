# Chooses the Python 3 interpreter the r717 package is built for, and finds
# its development headers and pybind11's CMake package. Sets
# R717_PYTHON_FOUND. R717_PYTHON (AUTO, ON, OFF) says how hard to try:
#   AUTO  build the package when an interpreter that imports numpy is found
#         with what the build needs; otherwise say what is missing and skip it;
#   ON    the same, but fail the configuration when it cannot be met;
#   OFF   never build it.
# Python3_EXECUTABLE names the interpreter; without it the first python3 on
# PATH is tried, then /usr/bin/python3 (the distribution's, which has numpy
# when python3-numpy is installed). The choice is always printed, with the
# reason when the first python3 on PATH was passed over.
set(R717_PYTHON_FOUND FALSE)

# Python 3 development headers and pybind11 for Python3_EXECUTABLE; sets
# r717_python_missing to what is lacking (empty when nothing is). A macro:
# what the two packages define must reach the package's directory.
macro(r717_python_build_tools)
  set(r717_python_missing "")
  find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
  if(NOT Python3_Development.Module_FOUND)
    set(r717_python_missing "the Python development headers (Debian: python3-dev)")
  else()
    execute_process(COMMAND ${Python3_EXECUTABLE} -c "import pybind11; print(pybind11.get_cmake_dir())"
      OUTPUT_VARIABLE r717_pybind11_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    find_package(pybind11 CONFIG QUIET HINTS ${r717_pybind11_dir})
    if(NOT pybind11_FOUND)
      set(r717_python_missing "pybind11's CMake package (Debian: pybind11-dev)")
    endif()
  endif()
endmacro()

# Whether `interpreter` imports numpy: sets r717_has_numpy.
macro(r717_python_imports_numpy interpreter)
  execute_process(COMMAND ${interpreter} -c "import numpy"
    RESULT_VARIABLE r717_numpy_result OUTPUT_QUIET ERROR_QUIET)
  if(r717_numpy_result EQUAL 0)
    set(r717_has_numpy TRUE)
  else()
    set(r717_has_numpy FALSE)
  endif()
endmacro()

function(r717_python_unavailable why)
  if(R717_PYTHON STREQUAL "ON")
    message(FATAL_ERROR "R717_PYTHON=ON, but the r717 Python package cannot be built: ${why}")
  endif()
  message(STATUS "r717 Python package skipped: ${why} (-DR717_PYTHON=ON makes this an error)")
endfunction()

if(R717_PYTHON STREQUAL "OFF")
  return()
endif()

if(Python3_EXECUTABLE)
  # The caller's choice is taken as it is; numpy is needed to use the
  # package (and by its tests), not to build it.
  if(NOT EXISTS ${Python3_EXECUTABLE})
    r717_python_unavailable("Python3_EXECUTABLE ${Python3_EXECUTABLE} does not exist")
    return()
  endif()
  set(r717_chosen ${Python3_EXECUTABLE})
  set(r717_reason "given as Python3_EXECUTABLE")
  if(R717_PYTHON_CHOSEN STREQUAL Python3_EXECUTABLE)
    set(r717_reason ${R717_PYTHON_REASON})
  endif()
else()
  find_program(R717_PYTHON_FIRST NAMES python3)
  set(r717_chosen "")
  set(r717_passed_over "")
  set(r717_tried "")
  foreach(r717_candidate ${R717_PYTHON_FIRST} /usr/bin/python3)
    if(NOT EXISTS ${r717_candidate} OR r717_candidate IN_LIST r717_tried)
      continue()
    endif()
    list(APPEND r717_tried ${r717_candidate})
    r717_python_imports_numpy(${r717_candidate})
    if(r717_has_numpy)
      set(r717_chosen ${r717_candidate})
      break()
    endif()
    list(APPEND r717_passed_over "${r717_candidate} (no numpy)")
  endforeach()
  if(NOT r717_chosen)
    if(r717_tried)
      list(JOIN r717_passed_over ", " r717_list)
      r717_python_unavailable("no python3 imports numpy: ${r717_list} (Debian: python3-numpy)")
    else()
      r717_python_unavailable("no python3 found")
    endif()
    return()
  endif()
  set(r717_reason "the first python3 on PATH")
  if(r717_passed_over)
    list(JOIN r717_passed_over ", " r717_list)
    set(r717_reason "passed over: ${r717_list}; run the package with this interpreter")
  endif()
  set(Python3_EXECUTABLE ${r717_chosen} CACHE FILEPATH "Python interpreter of the r717 package")
  # Later configurations take the cached choice as given: they say why it was made.
  set(R717_PYTHON_CHOSEN ${r717_chosen} CACHE INTERNAL "the interpreter chosen here")
  set(R717_PYTHON_REASON ${r717_reason} CACHE INTERNAL "why it was chosen")
endif()

r717_python_build_tools()
if(r717_python_missing)
  r717_python_unavailable("${Python3_EXECUTABLE} lacks ${r717_python_missing}")
  return()
endif()
message(STATUS "r717 Python package: ${Python3_EXECUTABLE} (${r717_reason})")
set(R717_PYTHON_FOUND TRUE)
