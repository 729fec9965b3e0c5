# One static library per engine module or game subsystem. Classes register themselves with the
# reflection registry from static initialisers, so every library is linked whole (no object file
# may be dropped just because nothing calls into it directly).
function(px_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  # Libraries only record their engine dependencies; a program links the whole closure, each
  # archive once and whole (px_link). CMake allows no archive both plain and whole in one link.
  set_property(TARGET ${name} PROPERTY PX_DEPS "${ARG_DEPS}")
  if(ARG_PUBLIC_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
  endif()
endfunction()

# Links libraries made by px_library into an executable.
function(px_collect_deps out)
  set(result "")
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending dep)
    if(NOT TARGET ${dep})
      message(WARNING "${dep} is not a library of this build (yet)")
    elseif(NOT dep IN_LIST result)
      list(APPEND result ${dep})
      get_property(more TARGET ${dep} PROPERTY PX_DEPS)
      list(APPEND pending ${more})
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(px_link target)
  px_collect_deps(all ${ARGN})
  foreach(dep IN LISTS all)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
endfunction()

# One test program per tests/ folder; every test carries the folder's CTest label.
function(px_test_suite label)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "tests_${label}: no test sources yet")
    return()
  endif()
  set(target tests_${label})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  px_link(${target} ${ARG_DEPS})
  target_link_libraries(${target} PRIVATE GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    PX_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}" PX_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${target} PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 120
    ENVIRONMENT "PYLONIX_BIN=$<TARGET_FILE:pylonix>")
endfunction()
