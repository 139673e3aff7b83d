# zf_library(NAME DIR DEPS...): a static library of every .cpp below DIR.
# A directory without sources yet becomes an interface library, so the
# layers can be filled in one at a time.
function(zf_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# zf_test_dir(NAME DIR DEPS...): one GoogleTest executable of every .cpp
# below tests/DIR, its cases registered with ctest.
function(zf_test_dir name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ZF_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    ZF_BUILD_DIR="${CMAKE_BINARY_DIR}")
  # Every test runs headless, with a configuration and runtime directory of
  # the build's own, never the user's. (A list-valued ENVIRONMENT property
  # would be split by test discovery, so the variables go through a launcher.)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-config)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-runtime)
  file(CHMOD ${CMAKE_BINARY_DIR}/test-runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;ZAFIREL_BACKEND=headless;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/test-runtime")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
