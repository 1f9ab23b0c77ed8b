# Run as a script: copies the table directory FIXTURE to WORK, replaces FROM by TO in FILE, runs
# "TOOL check --data-dir WORK" and fails unless the check fails and its output contains EXPECT.
file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${WORK})
file(READ ${WORK}/${FILE} text)
string(FIND "${text}" "${FROM}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "'${FROM}' is not in ${FILE}; the test no longer breaks anything")
endif()
string(REPLACE "${FROM}" "${TO}" text "${text}")
file(WRITE ${WORK}/${FILE} "${text}")

execute_process(COMMAND ${TOOL} check --data-dir ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
message("${output}")
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed on broken data")
endif()
string(FIND "${output}" "${EXPECT}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the check did not report '${EXPECT}'")
endif()
file(REMOVE_RECURSE ${WORK})
