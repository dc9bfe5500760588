# Tests of Qt programs that make windows run on Qt's offscreen platform: no
# display is needed and nothing is shown, and the fonts and density are the
# same on every machine. Each has a time limit of 2 minutes, so that a test
# waiting for what never comes fails instead of holding CTest for its default
# 25 minutes.
set(SPEED_QT_TEST_TIMEOUT 120 CACHE INTERNAL "The time limit of a Qt test, in seconds")

# speed_add_qt_test(<name> [GTEST] [COMMAND <command> <argument>...]
#                   [PLATFORM <platform>] [ENVIRONMENT <variable>=<value>...])
# Registers the test <name>, which runs COMMAND (by default the executable
# target <name>) with QT_QPA_PLATFORM=offscreen, the variables of
# ENVIRONMENT, and the time limit. PLATFORM replaces "offscreen", e.g. with
# "offscreen:configfile=<screens>.json" for other screens, or "xcb" for a
# test that brings its own X server. GTEST: <name> is a GoogleTest program,
# each of whose tests becomes a CTest test of its own; the program is asked
# for its list of tests at build time in the same environment, since a
# program that makes its QApplication before listing needs it there too.
# More properties can be set as for any test; ENVIRONMENT is best appended:
#   set_property(TEST <name> APPEND PROPERTY ENVIRONMENT VAR=value)
function(speed_add_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 QT_TEST "GTEST" "PLATFORM" "COMMAND;ENVIRONMENT")
  if(QT_TEST_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "speed_add_qt_test(${name}): unknown arguments ${QT_TEST_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT QT_TEST_PLATFORM)
    set(QT_TEST_PLATFORM offscreen)
  endif()
  set(environment QT_QPA_PLATFORM=${QT_TEST_PLATFORM} ${QT_TEST_ENVIRONMENT})
  if(QT_TEST_GTEST)
    if(QT_TEST_COMMAND)
      message(FATAL_ERROR "speed_add_qt_test(${name} GTEST): the command is the program ${name}")
    endif()
    # gtest_discover_tests runs the program, both to list its tests and for
    # each test, behind the target's emulator: here, `cmake -E env`.
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${environment})
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT ${SPEED_QT_TEST_TIMEOUT})
  else()
    if(NOT QT_TEST_COMMAND)
      set(QT_TEST_COMMAND ${name})
    endif()
    add_test(NAME ${name} COMMAND ${QT_TEST_COMMAND})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${SPEED_QT_TEST_TIMEOUT} ENVIRONMENT "${environment}")
  endif()
endfunction()
