# Shared by the per-architecture toolchain files: Debian's cross compilers
# (g++-<triplet>), the target's libraries under /usr/<triplet>, and qemu-user
# (or, where the kernel allows, the processor itself) to run what is built,
# for test discovery and for CTest alike. Expects SPEED_CROSS_TRIPLET (e.g.
# aarch64-linux-gnu) and SPEED_CROSS_QEMU (e.g. qemu-aarch64) to be set by
# the including file, and SPEED_CROSS_LOADER (the target's dynamic loader,
# e.g. ld-linux.so.2) where the target can run natively.
set(CMAKE_SYSTEM_NAME Linux)

# googletest's sources declare C as well as C++.
set(CMAKE_C_COMPILER ${SPEED_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${SPEED_CROSS_TRIPLET}-g++)

# Libraries and headers of the target only; programs (qemu, the build tools)
# of the host.
set(CMAKE_FIND_ROOT_PATH /usr/${SPEED_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SPEED_CROSS_NATIVE: the kernel runs the target's programs itself (i386 on
# an x86-64 kernel with 32-bit support; scripts/cross-test checks), so they
# run on the processor through the target's own dynamic loader, with the
# target's libraries; otherwise qemu-user runs them.
option(SPEED_CROSS_NATIVE "Run the target's programs natively, not under qemu-user" OFF)
if(SPEED_CROSS_NATIVE AND SPEED_CROSS_LOADER)
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/${SPEED_CROSS_TRIPLET}/lib/${SPEED_CROSS_LOADER}
                                    --library-path /usr/${SPEED_CROSS_TRIPLET}/lib)
else()
  # -L: the target's dynamic loader and shared libraries (libstdc++, libc).
  find_program(SPEED_CROSS_EMULATOR ${SPEED_CROSS_QEMU} REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SPEED_CROSS_EMULATOR} -L /usr/${SPEED_CROSS_TRIPLET})
endif()
