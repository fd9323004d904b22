# The VBA and Fortran bindings. The modules are generated from r717.h and
# committed; a test regenerates them and checks them against the export list.
# The Fortran module is installed beside the headers as source (.mod files
# are compiler-specific); with gfortran, the example and the test that the
# module gives the C results bit for bit are built and run.
install(FILES ${PROJECT_SOURCE_DIR}/bindings/fortran/r717.f90
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/r717)

find_package(Python3 COMPONENTS Interpreter QUIET)
if(R717_BUILD_TESTS)
  if(Python3_Interpreter_FOUND)
    add_test(NAME BindingsMatchHeader
      COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tools/bindgen/bindgen.py
        ${PROJECT_SOURCE_DIR}/include/r717/r717.h ${PROJECT_BINARY_DIR}/bindgen
        --check ${PROJECT_SOURCE_DIR}/tests/data/exported_symbols.txt
        ${PROJECT_SOURCE_DIR}/bindings/vba/r717.bas ${PROJECT_SOURCE_DIR}/bindings/fortran/r717.f90)
    # The declarations, tables and lists generated from tools/surface/manifest.py.
    add_test(NAME SurfaceMatchesManifest
      COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tools/surface/generate.py
        --check ${PROJECT_BINARY_DIR}/surface)
  else()
    message(STATUS "r717 bindings check skipped: no python3")
  endif()
endif()

# Fortran: not with ThreadSanitizer or the fuzz build, whose runtimes gfortran
# does not link, nor when cross-compiling (the host's gfortran would build
# for the host).
if(R717_TSAN OR R717_FUZZ OR CMAKE_CROSSCOMPILING)
  return()
endif()
include(CheckLanguage)
check_language(Fortran)
if(NOT CMAKE_Fortran_COMPILER)
  message(STATUS "r717 Fortran example and test skipped: no Fortran compiler")
  return()
endif()
enable_language(Fortran)
message(STATUS "r717 Fortran: ${CMAKE_Fortran_COMPILER}")

add_library(r717_fortran STATIC ${PROJECT_SOURCE_DIR}/bindings/fortran/r717.f90)
set_target_properties(r717_fortran PROPERTIES
  Fortran_MODULE_DIRECTORY ${PROJECT_BINARY_DIR}/fortran)
target_include_directories(r717_fortran PUBLIC ${PROJECT_BINARY_DIR}/fortran)
target_compile_options(r717_fortran PUBLIC -std=f2008 -Wall -Wextra)
target_link_libraries(r717_fortran PUBLIC r717)
# The instrumented library needs the sanitizer runtime loaded first.
if(R717_SANITIZE)
  target_link_options(r717_fortran INTERFACE -fsanitize=address,undefined)
endif()

add_executable(r717_fortran_pipe ${PROJECT_SOURCE_DIR}/examples/fortran_pipe.f90)
target_link_libraries(r717_fortran_pipe PRIVATE r717_fortran)

if(R717_BUILD_TESTS)
  add_test(NAME FortranPipeExample COMMAND r717_fortran_pipe)
  add_executable(fortran_equality_f ${PROJECT_SOURCE_DIR}/tests/fortran/equality_f.f90)
  target_link_libraries(fortran_equality_f PRIVATE r717_fortran)
  add_executable(fortran_equality_c ${PROJECT_SOURCE_DIR}/tests/fortran/equality_c.c)
  target_link_libraries(fortran_equality_c PRIVATE r717)
  r717_warnings(fortran_equality_c)
  r717_sanitize(fortran_equality_c)
  add_test(NAME FortranEqualsC
    COMMAND ${CMAKE_COMMAND} -DFIRST=$<TARGET_FILE:fortran_equality_c>
      -DSECOND=$<TARGET_FILE:fortran_equality_f>
      -P ${PROJECT_SOURCE_DIR}/tests/fortran/compare_outputs.cmake)
endif()
