# Windows x64: little-endian, 64-bit; long double is x87 extended (80-bit).
# What is built runs on this machine under wine64, through tests/wine/run.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(SPEED_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
