# GoogleTest, and one executable and one ctest entry per test file. WINDOW
# tests run inside a QApplication on the offscreen platform.
if(CMAKE_CROSSCOMPILING)
  # Debian ships GoogleTest's sources: build them with the cross compiler.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)  # defines GTest::gtest
else()
  find_package(GTest REQUIRED)
endif()

function(kalto_add_test name)
  cmake_parse_arguments(ARG "WINDOW" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest kalto_warnings)
  if(ARG_WINDOW)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/qt/window_test_main.cpp)
    target_link_libraries(${name} PRIVATE kalto_qt Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_WINDOW)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  endif()
endfunction()
