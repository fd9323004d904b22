# The part of the MinGW-w64 toolchain files (mingw-w64-x86_64.cmake,
# mingw-w64-i686.cmake) that only the target prefix tells apart: set
# R717_MINGW_PREFIX and CMAKE_SYSTEM_PROCESSOR, then include this.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${R717_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${R717_MINGW_PREFIX}-g++-posix)
set(CMAKE_ASM_COMPILER ${R717_MINGW_PREFIX}-gcc-posix)
set(CMAKE_RC_COMPILER ${R717_MINGW_PREFIX}-windres)

# Libraries and headers from the MinGW tree only, programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${R717_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
