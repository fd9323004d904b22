# Checks the built DLL from its PE headers (objdump -p):
#  - its exports are exactly the C functions and globals of the public list
#    (tests/data/exported_symbols.txt), and its C++ exports are names of
#    that list; of the list's C++ names only type information may be
#    missing (MinGW keeps it in each module and compares it by name);
#  - it imports nothing but Windows system DLLs;
#  - with STDCALL (the 32-bit DLL), it also exports every __stdcall form that
#    that header declares, undecorated and decorated (name@n), and nothing
#    else besides.
# cmake -DOBJDUMP=... -DDLL=r717.dll -DLIST=exported_symbols.txt
#   [-DSTDCALL=r717_stdcall.h] -P check_dll.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed")
endif()

# The export names: the entries of the name pointer table, up to a blank line.
string(FIND "${dump}" "[Ordinal/Name Pointer] Table" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${DLL} has no export table")
endif()
string(SUBSTRING "${dump}" ${at} -1 table)
string(FIND "${table}" "\n\n" end)
string(SUBSTRING "${table}" 0 ${end} table)
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" entries "${table}")
set(exported)
foreach(entry ${entries})
  string(REGEX REPLACE "^\\[ *[0-9]+\\] " "" name "${entry}")
  list(APPEND exported ${name})
endforeach()

# The public list: "# comment", "? name" for a name that may be absent.
file(STRINGS ${LIST} lines)
set(public_c)
set(public_cxx)
set(public_optional)
foreach(line ${lines})
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "^\\? " "" name "${line}")
  if(NOT name STREQUAL line)
    list(APPEND public_optional ${name})
  endif()
  if(name MATCHES "^_Z")
    list(APPEND public_cxx ${name})
  else()
    list(APPEND public_c ${name})
  endif()
endforeach()

# The __stdcall forms: the names the header declares, C names too.
set(stdcall_names)
if(STDCALL)
  file(READ ${STDCALL} header)
  string(REGEX MATCHALL "R717_STDCALL ([A-Za-z0-9_]+_stdcall)\\(" declared "${header}")
  foreach(entry ${declared})
    string(REGEX REPLACE "^R717_STDCALL |\\($" "" name "${entry}")
    list(APPEND stdcall_names ${name})
  endforeach()
  if(NOT stdcall_names)
    message(FATAL_ERROR "${STDCALL} declares no __stdcall forms")
  endif()
  list(APPEND public_c ${stdcall_names})
endif()

set(problems)
set(size_after_batch_name "(5batch[0-9]+[A-Za-z]+E(NS_8TableSetE)?(NS0_4PairE|NS0_5AlongE)?)[yj]")
set(decorated)
foreach(name ${exported})
  if(name MATCHES "@[0-9]+$")
    string(REGEX REPLACE "@[0-9]+$" "" undecorated "${name}")
    list(APPEND decorated ${undecorated})
    if(NOT undecorated IN_LIST stdcall_names)
      list(APPEND problems "exported decorated, not a __stdcall form: ${name}")
    endif()
  elseif(name MATCHES "^_Z")
    # std::size_t is unsigned long on Linux (mangled m), unsigned long long
    # on 64-bit Windows (y), unsigned int on 32-bit Windows (j): the batch
    # functions take one, after their TableSet, Pair or Along, or first.
    string(REGEX REPLACE "${size_after_batch_name}" "\\1m" linux_name "${name}")
    if(NOT linux_name IN_LIST public_cxx)
      list(APPEND problems "exported, not in the public list: ${name}")
    endif()
  elseif(NOT name IN_LIST public_c)
    list(APPEND problems "exported, not in the public list: ${name}")
  endif()
endforeach()
string(REGEX REPLACE "${size_after_batch_name}" "\\1m" exported_linux "${exported}")
foreach(name ${public_c} ${public_cxx})
  if(NOT name IN_LIST exported_linux AND NOT name IN_LIST public_optional
     AND NOT name MATCHES "^_ZT[IS]")
    list(APPEND problems "public, not exported: ${name}")
  endif()
endforeach()

foreach(name ${stdcall_names})
  if(NOT name IN_LIST decorated)
    list(APPEND problems "__stdcall form not exported decorated: ${name}")
  endif()
endforeach()

# Imports: system DLLs only (the C runtime msvcrt or the UCRT, KERNEL32).
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
foreach(entry ${imports})
  string(REGEX REPLACE "^DLL Name: " "" dll "${entry}")
  string(TOLOWER "${dll}" dll_lower)
  if(NOT dll_lower MATCHES "^(kernel32|msvcrt|ucrtbase|api-ms-win-.*)\\.dll$")
    list(APPEND problems "imports a DLL that Windows does not ship: ${dll}")
  endif()
endforeach()

list(LENGTH exported count)
list(LENGTH public_c c_count)
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${DLL}:\n  ${text}")
endif()
list(LENGTH stdcall_names stdcall_count)
message(STATUS "${DLL}: ${count} exports (${c_count} C names, ${stdcall_count} of them "
  "__stdcall forms), imports only system DLLs")
