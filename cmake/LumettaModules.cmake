# The core is split into one static library per subsystem folder so that a
# subsystem and its tests build without the rest. None of them may see Qt:
# Qt's include folders are simply not on their include path.
set(LUMETTA_CORE_MODULES "" CACHE INTERNAL "")

# lumetta_core_module(NAME FOLDER <folder under src/core> [DEPS targets...])
function(lumetta_core_module name)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${name})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/core/${ARG_FOLDER}/*.cpp
       ${PROJECT_SOURCE_DIR}/src/core/${ARG_FOLDER}/*.h)
  set(target lumetta_core_${name})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} Threads::Threads)
  else()
    # A folder not yet holding sources still gives the others a target to link.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS} Threads::Threads)
  endif()
  set(LUMETTA_CORE_MODULES ${LUMETTA_CORE_MODULES} ${name} CACHE INTERNAL "")
endfunction()

# lumetta_module_tests(NAME): tests/core/NAME/*.cpp become the test_NAME executable.
function(lumetta_module_tests name)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/core/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE lumetta_core_${name} lumetta_testing GTest::gtest_main)
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT
                       "LUMETTA_DATA=${LUMETTA_DATA_DIR};XDG_STATE_HOME=${CMAKE_BINARY_DIR}/tests/state")
endfunction()
