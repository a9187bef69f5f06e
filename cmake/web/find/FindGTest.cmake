# GoogleTest for the browser build, compiled by emscripten from Debian's sources (googletest package,
# /usr/src/googletest) into this build folder, and offered under the names of CMake's own module.
if(NOT TARGET gtest)
  set(VELMORA_GTEST_SOURCE /usr/src/googletest)
  if(NOT EXISTS ${VELMORA_GTEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "The browser build's tests need GoogleTest's sources in ${VELMORA_GTEST_SOURCE} (apt-get install googletest)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(${VELMORA_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(library gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${library})  # GoogleTest 1.11 and later name them so themselves
      add_library(GTest::${library} ALIAS ${library})
    endif()
  endforeach()
endif()
set(GTest_FOUND TRUE)
set(GTEST_FOUND TRUE)
