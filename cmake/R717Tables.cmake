# Where the embedded tables come from. By default the table generator is
# built and run here. A cross build cannot run the programs it builds: it
# embeds the tables of a native build (R717_TABLE_DIR) or runs a natively
# built generator (R717_HOST_TABLEGEN), so that its library holds the same
# bytes as the native one. Sets R717_TABLE_FOLDER and R717_TABLE_FILES and
# the target r717_tables, which makes them.
set(R717_TABLE_DIR "" CACHE PATH
  "Embed gen.bin, sat.bin, con.bin and err.bin from this folder instead of generating them")
set(R717_HOST_TABLEGEN "" CACHE FILEPATH
  "Generate the tables with this natively built r717_tablegen")

if(R717_TABLE_DIR)
  set(R717_TABLE_FOLDER ${R717_TABLE_DIR})
else()
  set(R717_TABLE_FOLDER ${PROJECT_BINARY_DIR}/tables)
endif()
set(R717_TABLE_FILES
  ${R717_TABLE_FOLDER}/gen.bin ${R717_TABLE_FOLDER}/sat.bin
  ${R717_TABLE_FOLDER}/con.bin ${R717_TABLE_FOLDER}/err.bin)

if(R717_TABLE_DIR)
  foreach(file ${R717_TABLE_FILES})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "R717_TABLE_DIR: ${file} not found (build the native tables first)")
    endif()
  endforeach()
  add_custom_target(r717_tables)
  return()
endif()

if(R717_HOST_TABLEGEN)
  set(r717_generator ${R717_HOST_TABLEGEN})
elseif(CMAKE_CROSSCOMPILING)
  message(FATAL_ERROR "A cross build cannot run its own table generator: set R717_TABLE_DIR "
    "to the tables of a native build (build/tables) or R717_HOST_TABLEGEN to a native "
    "r717_tablegen (docs/windows.md)")
else()
  set(r717_generator r717_tablegen)
endif()
add_custom_command(
  OUTPUT ${R717_TABLE_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${R717_TABLE_FOLDER}
  COMMAND ${r717_generator} ${R717_TABLE_FOLDER}
  DEPENDS ${r717_generator}
  COMMENT "Generating the ammonia property tables"
  VERBATIM)
add_custom_target(r717_tables DEPENDS ${R717_TABLE_FILES})
