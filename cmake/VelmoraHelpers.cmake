# velmora_add_subdirectories(<dir>): adds every direct subfolder of <dir> that has a CMakeLists.txt,
# so each area of the code keeps its build rules beside its sources. The browser build skips the folders
# it leaves out (VELMORA_WEB_LEAVE_OUT).
function(velmora_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  list(SORT children)
  foreach(child ${children})
    file(RELATIVE_PATH area ${VELMORA_ROOT} ${dir}/${child})
    if(EMSCRIPTEN AND area IN_LIST VELMORA_WEB_LEAVE_OUT)
      continue()  # desktop only (cmake/web/Web.cmake)
    endif()
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# velmora_add_test(<name> SOURCES ... LIBS ...): one GoogleTest program, its cases registered with CTest.
function(velmora_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock velmora_warnings)
  target_include_directories(${name} PRIVATE ${VELMORA_ROOT}/tests)
  if(EMSCRIPTEN)
    target_link_options(${name} PRIVATE ${VELMORA_WEB_TEST_LINK_OPTIONS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "VELMORA_CONTENT=${VELMORA_ROOT}/content")
endfunction()

# velmora_include_root(<target> <path> <name>): <path> (a folder or a header) becomes reachable as
# "<name>" (for a folder, "<name>/...") from <target> and from everything that links it, and from nothing
# else. Each name gets a root of its own in the build tree holding only a link to <path>, so adding the
# root to a target's include path never exposes the folders beside <path>.
function(velmora_include_root target path name)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${name})
  if(NOT IS_SYMLINK ${root}/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${path} ${root}/${name} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# velmora_include_root_headers(<target> <folder> <name> <header>...): the lower library of a folder
# split in two. Its root holds a folder "<name>" of links to the listed headers of <folder> only, so
# the library and whatever links just it reach "<name>/<header>" for those headers and fail to compile
# an include of the rest of the folder, which belongs to the upper library.
function(velmora_include_root_headers target folder name)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target}/${name})
  file(MAKE_DIRECTORY ${root})
  foreach(header ${ARGN})
    if(NOT IS_SYMLINK ${root}/${header})
      file(CREATE_LINK ${folder}/${header} ${root}/${header} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/include-roots/${target})
endfunction()
