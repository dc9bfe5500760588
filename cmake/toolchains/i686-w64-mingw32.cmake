# Windows x86: little-endian, 32-bit; long double is x87 extended. Built and
# checked only: this machine runs no 32-bit programs, so there is no emulator.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(SPEED_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
