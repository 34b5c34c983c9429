# Helpers that give every folder the same shape: one static library per folder,
# one GoogleTest binary per tested folder. Sources are picked up from the folder
# itself so that adding a file needs no edit here.

# trabecon_library(<target> [DEPS <targets>...] [SYSTEM_DEPS <targets>...])
function(trabecon_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
  else()
    add_library(${target} INTERFACE ${headers})
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
  endif()
endfunction()

# trabecon_test(<target> DEPS <targets>...)
# One GoogleTest binary from the folder's sources. Its main (tests/support)
# points the settings at a scratch folder and selects Qt's offscreen platform.
function(trabecon_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest)
  target_compile_definitions(${target} PRIVATE
    TRABECON_TEST_CONFIG_DIR="${CMAKE_CURRENT_BINARY_DIR}/config"
    TRABECON_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
