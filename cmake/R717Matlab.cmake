# The MATLAB/Octave package (bindings/matlab): the MEX gateway built with
# Octave's mkoctfile when it is found, and its tests run by octave-cli. The
# same source builds with MATLAB's mex (docs/matlab.md); MATLAB is not run
# here. Not in sanitizer, fuzz or cross builds: Octave loads neither the
# sanitizer runtimes nor a Windows DLL.
if(R717_SANITIZE OR R717_TSAN OR R717_FUZZ OR CMAKE_CROSSCOMPILING)
  return()
endif()
find_program(R717_MKOCTFILE mkoctfile)
find_program(R717_OCTAVE NAMES octave-cli octave)
if(NOT R717_MKOCTFILE OR NOT R717_OCTAVE)
  message(STATUS "r717 MATLAB/Octave gateway skipped: no mkoctfile or octave-cli "
    "(Debian: octave liboctave-dev)")
  return()
endif()
message(STATUS "r717 MATLAB/Octave gateway: ${R717_MKOCTFILE}")

set(r717_mex_dir ${PROJECT_BINARY_DIR}/matlab)
set(r717_mex ${r717_mex_dir}/r717mex.mex)
set(r717_mex_source ${PROJECT_SOURCE_DIR}/bindings/matlab/r717mex.c)
add_custom_command(OUTPUT ${r717_mex}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${r717_mex_dir}
  COMMAND ${R717_MKOCTFILE} --mex -o ${r717_mex} -I${PROJECT_SOURCE_DIR}/include
    -Wall -Wextra ${r717_mex_source} -L$<TARGET_FILE_DIR:r717> -lr717
    -Wl,-rpath,$<TARGET_FILE_DIR:r717>
  DEPENDS ${r717_mex_source} r717 ${PROJECT_SOURCE_DIR}/include/r717/r717.h
  COMMENT "Building the Octave MEX gateway r717mex.mex"
  VERBATIM)
add_custom_target(r717_mex ALL DEPENDS ${r717_mex})

if(NOT R717_BUILD_TESTS)
  return()
endif()
# Each test: octave-cli with the gateway, the package and the test scripts
# on its path, calling one function.
set(r717_octave_path "${r717_mex_dir}:${PROJECT_SOURCE_DIR}/bindings/matlab:${PROJECT_SOURCE_DIR}/tests/matlab:${PROJECT_SOURCE_DIR}/examples")
function(r717_octave_test name call)
  add_test(NAME ${name}
    COMMAND ${R717_OCTAVE} --norc --no-history --quiet --path ${r717_octave_path} --eval "${call}")
endfunction()

# The C batch rows to compare with, from the native table program.
set(r717_batches ${CMAKE_CURRENT_BINARY_DIR}/matlab/batches.txt)
add_test(NAME Matlab.BatchRows
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:r717_states_table> -DARGUMENT=batches
    -DOUTPUT=${r717_batches} -P ${PROJECT_SOURCE_DIR}/tests/matlab/write_output.cmake)
set_tests_properties(Matlab.BatchRows PROPERTIES FIXTURES_SETUP r717_batch_rows)
r717_octave_test(Matlab.EqualsC "equality_test('${r717_batches}')")
set_tests_properties(Matlab.EqualsC PROPERTIES FIXTURES_REQUIRED r717_batch_rows)
r717_octave_test(Matlab.Behaviour "behaviour_test()")
r717_octave_test(Matlab.MillionStates "many_states_test()")
r717_octave_test(Matlab.CycleExample "matlab_cycle")
set_tests_properties(Matlab.CycleExample PROPERTIES
  ENVIRONMENT "DISPLAY=" PASS_REGULAR_EXPRESSION "COP 3\\.[0-9]+")
