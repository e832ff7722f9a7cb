# halcyne_add_test(NAME SOURCES a.cpp ... LIBS x y)
# Object libraries pass their objects only to direct linkers: a test of the agent
# lists halcyne_agent and halcyne_core; a test of App links App alone.
# A QtTest executable registered with CTest. Every test runs offscreen with a private
# runtime folder, so none needs a display.
function(halcyne_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  add_test(NAME ${name} COMMAND ${name})
  set(_env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software HALCYNE_TEST_BIN=${CMAKE_BINARY_DIR}/bin
      ${HALCYNE_SANITIZER_ENV} ${T_ENV})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 300)
endfunction()
