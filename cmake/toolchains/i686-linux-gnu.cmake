# i386: little-endian, 32-bit; long double is x87 extended, and double
# arithmetic runs on the x87 unit too. An x86-64 kernel with 32-bit support
# runs the programs natively; qemu-user runs them elsewhere.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(SPEED_CROSS_TRIPLET i686-linux-gnu)
set(SPEED_CROSS_QEMU qemu-i386)
set(SPEED_CROSS_LOADER ld-linux.so.2)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
