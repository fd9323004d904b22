# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model: g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-win --toolchain cmake/mingw-w64-x86_64.cmake \
#     -DR717_TABLE_DIR=$PWD/build/tables
# See docs/windows.md.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(R717_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# Windows programs run here under wine, when it is installed.
find_program(R717_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(R717_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${R717_WINE})
endif()
