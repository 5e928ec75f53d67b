# Every test runs with a home folder of its own, so that nothing a test starts
# (Qt's file-dialog history, the desktop's accessibility bus, dconf, caches)
# writes into the home folder of whoever runs the tests: HOME and the XDG
# folders point into test-homes/<test> in the build folder, emptied each time
# ctest reads the tests and kept afterwards to show what a test left there.
#
# CTest here has no setting for the environment of all tests, and the tests
# that gtest_discover_tests() finds exist only once ctest runs. So ctest reads
# test-home.cmake first in every folder: it wraps add_test(), which every test
# goes through, and gives the test its folder. A new test needs nothing.
function(coredialogs_isolate_test_homes)
  set(wrapper ${PROJECT_BINARY_DIR}/test-home.cmake)
  file(CONFIGURE OUTPUT ${wrapper} @ONLY CONTENT [===[
# Written by cmake/TestHomes.cmake: each test of @PROJECT_NAME@ in a home folder of its own.
include_guard(GLOBAL)
function(add_test name)
  set(call "_add_test(")
  math(EXPR last "${ARGC} - 1")
  foreach(index RANGE ${last})
    string(APPEND call " [==[${ARGV${index}}]==]")
  endforeach()
  cmake_language(EVAL CODE "${call})")

  string(REGEX REPLACE "[^A-Za-z0-9._-]" "_" folder "${name}")
  set(home "@PROJECT_BINARY_DIR@/test-homes/${folder}")
  file(REMOVE_RECURSE "${home}")
  file(MAKE_DIRECTORY "${home}")
  set_tests_properties("${name}" PROPERTIES ENVIRONMENT_MODIFICATION
    "HOME=set:${home};XDG_CONFIG_HOME=set:${home}/.config;XDG_CACHE_HOME=set:${home}/.cache;XDG_DATA_HOME=set:${home}/.local/share;XDG_STATE_HOME=set:${home}/.local/state")
endfunction()
]===])

  _coredialogs_folders_in(${PROJECT_SOURCE_DIR} folders)
  foreach(folder IN LISTS folders)
    get_property(includes DIRECTORY ${folder} PROPERTY TEST_INCLUDE_FILES)
    set_property(DIRECTORY ${folder} PROPERTY TEST_INCLUDE_FILES ${wrapper} ${includes})
  endforeach()
endfunction()

# DIR and every folder added below it.
function(_coredialogs_folders_in dir out)
  set(folders ${dir})
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _coredialogs_folders_in(${subdirectory} more)
    list(APPEND folders ${more})
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()
