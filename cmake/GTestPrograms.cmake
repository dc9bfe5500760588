# speed_add_gtest(<target>): registers a GoogleTest program with CTest. Where
# the program runs on this machine (natively, or under qemu-user for a cross
# build), each of its tests is a CTest test of its own, listed at build time.
# A Windows program runs under Wine, which listing at build time would start
# too: there the whole program is one CTest test.
function(speed_add_gtest target)
  if(WIN32)
    speed_add_wine_test(${target} ${target})
  else()
    gtest_discover_tests(${target})
  endif()
endfunction()
