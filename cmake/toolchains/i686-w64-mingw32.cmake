# Windows x86: little-endian, 32-bit; long double is x87 extended. What is
# built runs under Debian's 32-bit Wine loader through tests/wine/run, as the
# x64 programs run under wine64, where the kernel runs 32-bit programs
# (scripts/test checks, and otherwise only builds).
set(CMAKE_SYSTEM_PROCESSOR x86)
set(SPEED_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
