# arm64: little-endian, 64-bit; long double is IEEE quad (128-bit).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(SPEED_CROSS_TRIPLET aarch64-linux-gnu)
set(SPEED_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
