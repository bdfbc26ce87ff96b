# Shared build helpers: one library per top folder, one test program per test folder.

set(HEROCITY_WARNINGS -Wall -Wextra -Wno-unused-parameter)

function(herocity_warnings target)
  target_compile_options(${target} PRIVATE ${HEROCITY_WARNINGS})
  if(HEROCITY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# herocity_library(NAME DEPS dep...): every .cpp under the current folder, headers
# included from the repository root ("engine/GameObject.h").
function(herocity_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  herocity_warnings(${name})
endfunction()

# herocity_tests(NAME DEPS dep...): *_test.cpp of the current folder form NAME_tests;
# *_threads_test.cpp form NAME_threads_tests, labelled "threads" (run again under TSan).
# Only the folder itself is globbed: a sub-folder with its own CMakeLists is its own program.
function(herocity_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB threaded CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_threads_test.cpp)
  set(plain ${all})
  if(threaded)
    list(REMOVE_ITEM plain ${threaded})
  endif()
  if(plain)
    add_executable(${name}_tests ${plain})
    target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} test_support GTest::gmock)
    herocity_warnings(${name}_tests)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS ${name} TIMEOUT 120)
  endif()
  if(threaded)
    add_executable(${name}_threads_tests ${threaded})
    target_link_libraries(${name}_threads_tests PRIVATE ${ARG_DEPS} test_support GTest::gmock)
    herocity_warnings(${name}_threads_tests)
    gtest_discover_tests(${name}_threads_tests DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS threads TIMEOUT 300)
    add_dependencies(threads_tests ${name}_threads_tests)
  endif()
endfunction()

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt, in name order.
function(herocity_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
