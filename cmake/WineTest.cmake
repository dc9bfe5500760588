# Windows programs run under Wine here. One CTest fixture, `wine`, gives the
# whole test run a virtual X display and a Wine prefix in the build tree,
# started by the setup test and ended by the cleanup test (tests/wine/session);
# tests/wine/run, the toolchain's CMAKE_CROSSCOMPILING_EMULATOR, runs each
# program within it.
set(SPEED_WINE_SESSION ${PROJECT_BINARY_DIR}/wine/session.env CACHE INTERNAL
    "What tests/wine/run needs: the display and the Wine prefix of the test run")

add_test(NAME wine.setup
         COMMAND ${PROJECT_SOURCE_DIR}/tests/wine/session start ${SPEED_WINE_SESSION})
add_test(NAME wine.cleanup
         COMMAND ${PROJECT_SOURCE_DIR}/tests/wine/session stop ${SPEED_WINE_SESSION})
# Every program of the run starts in one locale, the program's users' own:
# Wine writes the user's regional settings into the prefix's registry again
# whenever a program starts in a locale other than the last one, and a test
# that reads them must not see them change under it.
set(SPEED_WINE_LOCALE LANG=ru_RU.UTF-8 CACHE INTERNAL "The locale of every Wine test's programs")
# A first start of Wine in a fresh prefix creates it, which takes a while.
set_tests_properties(wine.setup PROPERTIES FIXTURES_SETUP wine TIMEOUT 300
                                           ENVIRONMENT ${SPEED_WINE_LOCALE})
set_tests_properties(wine.cleanup PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

# speed_add_wine_test(<name> [DESKTOP] <command> [<argument>...])
# A test that runs Windows programs: as add_test(NAME <name> COMMAND ...),
# within the test run's display and Wine prefix. DESKTOP: the test shows
# windows, types on the keyboard or changes the user's regional settings, all
# of which the run's one desktop and prefix hold for every program; such
# tests run one at a time. Each test has 5 minutes, so a test that hangs
# fails instead of holding the run. Its programs run in the Russian regional
# format (SPEED_WINE_LOCALE). A command that names an
# executable target runs under Wine by itself; a script of the host finds
# the session's file in SPEED_WINE_SESSION and runs Windows programs with
# tests/wine/run. Add variables with
#   set_property(TEST <name> APPEND PROPERTY ENVIRONMENT VAR=value)
# since set_tests_properties(... ENVIRONMENT ...) would replace the session's.
function(speed_add_wine_test name)
  cmake_parse_arguments(PARSE_ARGV 1 WINE_TEST "DESKTOP" "" "")
  add_test(NAME ${name} COMMAND ${WINE_TEST_UNPARSED_ARGUMENTS})
  set_property(TEST ${name} PROPERTY TIMEOUT 300)
  if(WINE_TEST_DESKTOP)
    set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK wine_desktop)
  endif()
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED wine)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "SPEED_WINE_SESSION=${SPEED_WINE_SESSION}"
                                                      ${SPEED_WINE_LOCALE})
endfunction()
