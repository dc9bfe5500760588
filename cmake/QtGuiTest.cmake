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

# speed_add_qt_density_tests(<target> <filter> [ENVIRONMENT <variable>=<value>...])
# A form on Qt takes the density of its screen when it is made: runs the
# tests of the GoogleTest program <target> that <filter> names
# (--gtest_filter) again on a screen of 144 logical dots per inch
# (<target>.layout_144dpi), and on one of one and a half times the base
# density, as a desktop with a fractional scale describes it
# (<target>.layout_fractional_scale, screen_at_one_and_a_half.json beside
# this file).
function(speed_add_qt_density_tests target filter)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ENVIRONMENT")
  speed_add_qt_test(${target}.layout_144dpi COMMAND $<TARGET_FILE:${target}>
    --gtest_filter=${filter} ENVIRONMENT ${arg_ENVIRONMENT} QT_FONT_DPI=144)
  speed_add_qt_test(${target}.layout_fractional_scale
    COMMAND $<TARGET_FILE:${target}> --gtest_filter=${filter}
    PLATFORM offscreen:configfile=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/screen_at_one_and_a_half.json
    ENVIRONMENT ${arg_ENVIRONMENT})
endfunction()
