# Run by CTest when it starts: lists the test suites of one GoogleTest program and registers
# each suite as a test of its own, named <prefix><Suite>. A suite runs in one process, so a
# widget application and its fonts are set up once per suite rather than once per test;
# GoogleTest's output names every failing test.
# Expects: TEST_PROGRAM, TEST_PREFIX, TEST_ENVIRONMENT.
if(NOT EXISTS "${TEST_PROGRAM}")
  add_test("${TEST_PREFIX}NOT_BUILT" "${TEST_PROGRAM}")
  return()
endif()
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  add_test("${TEST_PREFIX}LIST_FAILED" "${TEST_PROGRAM}" --gtest_list_tests)
  return()
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end with '.', perhaps followed by a comment.
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${TEST_PREFIX}${suite}" "${TEST_PROGRAM}" "--gtest_filter=${suite}.*")
    set_tests_properties("${TEST_PREFIX}${suite}" PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}")
  endif()
endforeach()
