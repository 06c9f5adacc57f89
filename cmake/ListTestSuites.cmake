# Run after a test program is built: lists its GoogleTest suites and writes OUTPUT, a ctest
# file with one test per suite that runs the program on that suite alone.
#   -D PROGRAM=... -D OUTPUT=... -D TIMEOUT=seconds -D ENVIRONMENT=NAME=value
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT ${TIMEOUT})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result})")
endif()
# A suite's line is its name and a dot, then perhaps "  # TypeParam = ..."; its tests' lines
# are indented (and may hold brackets and semicolons, which a CMake list would not keep).
string(REGEX MATCHALL "\n[^ \n]+\\.[^\n]*" suiteLines "\n${listing}")
set(content "")
foreach(line IN LISTS suiteLines)
  if(line MATCHES "^\n([^ ]+)\\.(  #.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test([==[${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES TIMEOUT ${TIMEOUT}"
      " ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${content}")
