# Precompiled headers. Most of a file's compile time went to parsing the same standard, Boost and GLM
# headers (over 200,000 lines for a test file); two donor targets parse them once and every other target
# of ours reuses their result: test programs the one with GoogleTest, everything else the common one.
# VELMORA_PRECOMPILED_HEADERS=OFF builds without them.
option(VELMORA_PRECOMPILED_HEADERS "Reuse precompiled standard and library headers" ON)

# A header is only reused by files compiled with the same macros. The donors take GLM's extensions
# (the core library's) and, for the tests, GoogleTest's own; SDL's flags add _REENTRANT to about half
# the targets, so every target gets it (with g++, which always selects the GNU/POSIX 2008 interfaces,
# the macro changes nothing in the C library's headers).
function(velmora_pch_donor name header)
  add_library(${name} STATIC ${VELMORA_ROOT}/cmake/pch/Donor.cpp)
  target_compile_definitions(${name} PRIVATE GLM_ENABLE_EXPERIMENTAL _REENTRANT)
  target_precompile_headers(${name} PRIVATE ${header})
endfunction()

# Every library and program under <dir> with C++ sources reuses a donor's header.
function(velmora_reuse_precompiled_headers dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY" AND NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    if(target MATCHES "^velmora_pch_")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    if(NOT sources MATCHES "\\.cpp")
      continue()
    endif()
    target_compile_definitions(${target} PRIVATE _REENTRANT)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(libraries MATCHES "GTest::" AND TARGET velmora_pch_tests)
      target_precompile_headers(${target} REUSE_FROM velmora_pch_tests)
    else()
      target_precompile_headers(${target} REUSE_FROM velmora_pch_common)
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    velmora_reuse_precompiled_headers(${child})
  endforeach()
endfunction()

function(velmora_precompile_all)
  if(NOT VELMORA_PRECOMPILED_HEADERS)
    return()
  endif()
  velmora_pch_donor(velmora_pch_common ${VELMORA_ROOT}/cmake/pch/Common.h)
  if(VELMORA_BUILD_TESTS)
    find_package(GTest REQUIRED)
    velmora_pch_donor(velmora_pch_tests ${VELMORA_ROOT}/cmake/pch/Tests.h)
    target_link_libraries(velmora_pch_tests PRIVATE GTest::gtest GTest::gmock)
  endif()
  velmora_reuse_precompiled_headers(${VELMORA_ROOT})
endfunction()
