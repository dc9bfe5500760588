# s390x: big-endian, 64-bit; long double is IEEE quad (128-bit).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(SPEED_CROSS_TRIPLET s390x-linux-gnu)
set(SPEED_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
