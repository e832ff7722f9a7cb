# Writes the test functions of a QtTest executable, one a line, for CTest to run each
# as a test of its own. Run at build time, in the test's environment:
#   cmake -D EXE=<test executable> -D OUT=<list file> -P ListTestFunctions.cmake
# The list is written only when the listing succeeds and names at least one function;
# otherwise the old list is removed and the build fails, so a broken executable can
# never leave CTest running a stale or empty set of tests.
file(REMOVE "${OUT}")
execute_process(COMMAND "${EXE}" -functions
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err TIMEOUT 120)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "Listing the test functions of ${EXE} failed (${_rc}):\n${_out}\n${_err}")
endif()
string(REPLACE "\n" ";" _lines "${_out}")
set(_functions "")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    list(APPEND _functions "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT _functions)
  message(FATAL_ERROR "${EXE} -functions named no test function:\n${_out}\n${_err}")
endif()
list(JOIN _functions "\n" _text)
file(WRITE "${OUT}.tmp" "${_text}\n")
file(RENAME "${OUT}.tmp" "${OUT}")
