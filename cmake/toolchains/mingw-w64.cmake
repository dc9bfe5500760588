# Shared by the Windows toolchain files: Debian's mingw-w64 compilers in their
# posix flavour (std::thread and std::mutex through winpthreads), the target's
# headers and libraries under /usr/<triplet>. Expects SPEED_MINGW_TRIPLET
# (e.g. x86_64-w64-mingw32) to be set by the including file.
set(CMAKE_SYSTEM_NAME Windows)

# googletest's sources declare C as well as C++; the resource compiler gives
# the program its icon and version.
set(CMAKE_C_COMPILER ${SPEED_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SPEED_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${SPEED_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${SPEED_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program is one file that needs no DLL beyond Windows' own: the C++
# runtime, libgcc and winpthreads are linked in rather than shipped beside it.
# No time of linking in the PE header either: the same sources give the same
# program (a release is compared byte for byte with a rebuild).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")

# What is built runs under Wine through tests/wine/run, which picks the loader
# of the program's architecture and gives each test run's programs their
# display and Wine prefix.
get_filename_component(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../tests/wine/run
                       ABSOLUTE)
