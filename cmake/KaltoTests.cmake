# GoogleTest, and one executable and one ctest entry per test file. WINDOW
# tests run inside a QApplication on the offscreen platform. Every ctest
# entry carries a label and a timeout: unit (seconds, what make check
# runs), lint, desktop (the real program on a display), package.
if(CMAKE_CROSSCOMPILING)
  # Debian ships GoogleTest's sources: build them with the cross compiler.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)  # defines GTest::gtest
else()
  find_package(GTest REQUIRED)
endif()

# Under node, the tests read the host's files (the reference table) as
# they are, and exit with their status.
if(EMSCRIPTEN)
  add_link_options(-sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
endif()

# kalto_test_properties(NAME LABEL TIMEOUT_SECONDS [ENVIRONMENT...]); under
# the sanitizers, which run the code many times slower (the x87
# differential test took 60 s there on two busy cores, 2 s without), the
# timeout is five times as long.
function(kalto_test_properties name label timeout)
  if(KALTO_SANITIZE)
    math(EXPR timeout "${timeout} * 5")
  endif()
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT ${timeout})
  if(ARGN)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARGN}")
  endif()
endfunction()

# Fails the configuration when a test of the calling folder lacks a label
# or a timeout; each test folder calls it last.
function(kalto_check_test_properties)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} LABELS labels)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT labels OR NOT timeout)
      message(FATAL_ERROR "test ${test} needs a label and a timeout (kalto_test_properties)")
    endif()
  endforeach()
endfunction()

function(kalto_add_test name)
  cmake_parse_arguments(ARG "WINDOW" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest kalto_warnings)
  if(ARG_WINDOW)
    if(NOT TARGET kalto_window_test_main)  # one main for every window test, compiled once
      add_library(kalto_window_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/qt/window_test_main.cpp)
      target_link_libraries(kalto_window_test_main PUBLIC kalto_qt Qt6::Test GTest::gtest PRIVATE kalto_warnings)
    endif()
    target_link_libraries(${name} PRIVATE kalto_window_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_WINDOW)
    kalto_test_properties(${name} unit 60 QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8)
  else()
    kalto_test_properties(${name} unit 60)
  endif()
endfunction()
