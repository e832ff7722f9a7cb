# halcyne_add_test(NAME SOURCES a.cpp ... LIBS x y [ENV K=V ...] [PER_FUNCTION [GROUPS n]])
# Object libraries pass their objects only to direct linkers: a test of the agent
# lists halcyne_agent and halcyne_core; a test of App links App alone.
# A QtTest executable registered with CTest. Every test runs offscreen with a private
# runtime folder, so none needs a display.
#
# PER_FUNCTION registers each test function as a test of its own, NAME::function,
# running `NAME function` with the same environment and time-out, so a parallel run
# spreads a long executable's functions over the cores. The functions are listed after
# each build (`NAME -functions`); until a listing succeeds CTest shows NAME_NOT_BUILT,
# which fails.
#
# GROUPS n runs the functions in n processes instead, each taking a run of neighbouring
# functions, registered as NAME::first+k (its first function and how many follow it):
# every process pays for starting the program, its QML engine and its first window,
# which for short functions costs more than running them one after another does.
set(_halcyne_list_functions ${CMAKE_CURRENT_LIST_DIR}/ListTestFunctions.cmake)

function(halcyne_add_test name)
  cmake_parse_arguments(T "PER_FUNCTION" "GROUPS" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  # Every QTRY_* waits promptly: it looks again after every pass of the event loop.
  target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/prompt_waits.h)
  set(_env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software HALCYNE_TEST_BIN=${CMAKE_BINARY_DIR}/bin
      ${HALCYNE_SANITIZER_ENV} ${T_ENV})
  set(_timeout 300)
  if(NOT T_PER_FUNCTION)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT ${_timeout})
    return()
  endif()

  set(_list ${CMAKE_CURRENT_BINARY_DIR}/${name}_functions.txt)
  add_custom_command(OUTPUT ${_list}
    COMMAND ${CMAKE_COMMAND} -E env ${_env}
            ${CMAKE_COMMAND} -D EXE=$<TARGET_FILE:${name}> -D OUT=${_list} -P ${_halcyne_list_functions}
    DEPENDS ${name} ${_halcyne_list_functions}
    COMMENT "Listing the test functions of ${name}"
    VERBATIM)
  add_custom_target(${name}_functions ALL DEPENDS ${_list})

  # At most one group a function.
  if(T_GROUPS)
    set(_set_groups "set(_groups ${T_GROUPS})\n  if(_groups GREATER _count)\n    set(_groups \${_count})\n  endif()")
  else()
    set(_set_groups "set(_groups \${_count})")
  endif()
  set(_include ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(GENERATE OUTPUT ${_include} CONTENT
"if(EXISTS [==[${_list}]==])
  file(STRINGS [==[${_list}]==] _functions)
  list(LENGTH _functions _count)
  ${_set_groups}
  foreach(_group RANGE 1 \${_groups})
    math(EXPR _from \"(\${_group} - 1) * \${_count} / \${_groups}\")
    math(EXPR _to \"\${_group} * \${_count} / \${_groups} - 1\")
    set(_members)
    foreach(_index RANGE \${_from} \${_to})
      list(GET _functions \${_index} _function)
      list(APPEND _members \${_function})
    endforeach()
    list(GET _members 0 _label)
    if(_to GREATER _from)
      math(EXPR _more \"\${_to} - \${_from}\")
      string(APPEND _label +\${_more})
    endif()
    add_test(\"${name}::\${_label}\" [==[$<TARGET_FILE:${name}>]==] \${_members})
    set_tests_properties(\"${name}::\${_label}\" PROPERTIES
      ENVIRONMENT [==[${_env}]==] TIMEOUT ${_timeout})
  endforeach()
else()
  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_include})
endfunction()
