# Where the embedded tables come from. Each table set is a folder
# <set>/ with gen.bin, sat.bin, con.bin, err.bin and the set's descriptor
# table_set.hpp. By default the table generator is built and run here, once
# per set. A cross build cannot run the programs it builds: it embeds the
# tables of a native build (R717_TABLE_DIR) or runs a natively built
# generator (R717_HOST_TABLEGEN), so that its library holds the same bytes
# as the native one. Sets R717_TABLE_FOLDER (the folder of the set folders),
# R717_TABLE_FILES, R717_TABLE_SETS, R717_TABLE_ENTRIES (the assembler lines
# of fluid/r717_tables.S.in) and the target r717_tables, which makes them.
set(R717_TABLE_DIR "" CACHE PATH
  "Embed the table sets from this folder (a native build's build/tables) instead of generating them")
set(R717_HOST_TABLEGEN "" CACHE FILEPATH
  "Generate the tables with this natively built r717_tablegen")

if(R717_TABLE_DIR)
  set(R717_TABLE_FOLDER ${R717_TABLE_DIR})
else()
  set(R717_TABLE_FOLDER ${PROJECT_BINARY_DIR}/tables)
endif()

# The sets: generator name, then the traits class that holds its tables.
# The default set's tables are the public members of R717; the others are
# internal.
set(R717_TABLE_SETS tr1993)
set(R717_TABLE_SET_CLASS_tr1993 R717)
if(R717_GAO2023)
  list(APPEND R717_TABLE_SETS gao2023)
  set(R717_TABLE_SET_CLASS_gao2023 R717Gao2023)
endif()

set(R717_TABLE_FILES)
set(R717_TABLE_ENTRIES)
foreach(set ${R717_TABLE_SETS})
  set(folder ${R717_TABLE_FOLDER}/${set})
  set(files_${set} ${folder}/gen.bin ${folder}/sat.bin ${folder}/con.bin ${folder}/err.bin
    ${folder}/table_set.hpp)
  list(APPEND R717_TABLE_FILES ${files_${set}})
  set(class ${R717_TABLE_SET_CLASS_${set}})
  string(LENGTH ${class} length)
  if(set STREQUAL "tr1993")
    set(kind R717_TABLE)
    set(guard r717_guard)
  else()
    set(kind R717_INTERNAL_TABLE)
    set(guard r717_guard_${set})
  endif()
  foreach(table GEN SAT CON ERR)
    string(TOLOWER ${table} file)
    string(APPEND R717_TABLE_ENTRIES
      "        ${kind}(_ZN21RefrigerantProperties${length}${class}3${table}E, "
      "${guard}_${file}_lo, ${guard}_${file}_hi, \"${folder}/${file}.bin\")\n")
  endforeach()
endforeach()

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
foreach(set ${R717_TABLE_SETS})
  add_custom_command(
    OUTPUT ${files_${set}}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${R717_TABLE_FOLDER}/${set}
    COMMAND ${r717_generator} ${R717_TABLE_FOLDER}/${set} --set ${set}
    DEPENDS ${r717_generator}
    COMMENT "Generating the ammonia property tables of the set ${set}"
    VERBATIM)
endforeach()
add_custom_target(r717_tables DEPENDS ${R717_TABLE_FILES})
