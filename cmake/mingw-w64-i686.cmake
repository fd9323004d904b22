# Cross build for 32-bit Windows with Debian's MinGW-w64 (the posix thread
# model: g++-mingw-w64-i686-posix):
#   cmake -S . -B build-win32 --toolchain cmake/mingw-w64-i686.cmake \
#     -DR717_TABLE_DIR=$PWD/build/tables
# See docs/windows.md.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(R717_MINGW_PREFIX i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# Doubles in SSE2 registers, as on x86-64: the x87 unit's 80-bit
# intermediates would round results differently from the other builds.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# 32-bit Windows programs run here under wine with its 32-bit loader
# (Debian's wine32, from the i386 architecture), when it is installed:
# /usr/lib/wine/wine is that loader; /usr/bin/wine may be wine64 only.
find_program(R717_WINE NAMES wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(R717_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${R717_WINE})
endif()
