# Writes the API reference: Doxygen (which fails on any warning), then, when
# PYTHON is given, the pydoc pages of the Python package into HTML/python.
#   cmake -DDOXYGEN=... -DDOXYFILE=... -DHTML=... [-DPYTHON=... -DPYTHONPATH=...] -P build_docs.cmake
execute_process(COMMAND ${DOXYGEN} ${DOXYFILE} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Doxygen reported the warnings above: the API reference must build without any")
endif()
if(NOT PYTHON)
  return()
endif()
# pydoc writes into the working directory, one page per module.
file(MAKE_DIRECTORY ${HTML}/python)
set(ENV{PYTHONPATH} ${PYTHONPATH})
set(ENV{MPLBACKEND} Agg)
execute_process(
  COMMAND ${PYTHON} -B -c "import pkgutil, pydoc, r717
pydoc.writedoc('r717')
for module in pkgutil.walk_packages(r717.__path__, 'r717.'):
    pydoc.writedoc(module.name)"
  WORKING_DIRECTORY ${HTML}/python OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed OR NOT EXISTS ${HTML}/python/r717.html)
  message(FATAL_ERROR "pydoc could not write the Python package's page")
endif()
