# Runs one CLI script and compares what it printed with the expected text.
# @NAME@ in the replacements below is a literal, not a variable reference.
cmake_policy(SET CMP0053 NEW)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)

file(READ ${SCRIPT} text)
string(REPLACE "@DATA@" "${DATA}" text "${text}")
string(REPLACE "@SOURCE@" "${SOURCE}" text "${text}")
file(WRITE ${WORK}/${name}.script "${text}")

set(expected_exit 0)
if(text MATCHES "^# exit ([0-9]+)")
  set(expected_exit ${CMAKE_MATCH_1})
endif()

# Settings and the recovery of unsaved work are read and written in the
# test's own folders, never in the build's data folder or the user's; NAME.settings/, when present, is what
# the settings folder holds at start.
set(ENV{LUMETTA_SETTINGS} ${WORK}/settings)
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(ENV{XDG_STATE_HOME} ${WORK}/state)
file(MAKE_DIRECTORY ${WORK}/settings)
if(IS_DIRECTORY ${dir}/${name}.settings)
  file(COPY ${dir}/${name}.settings/ DESTINATION ${WORK}/settings)
endif()

execute_process(COMMAND ${CLI} ${WORK}/${name}.script
                WORKING_DIRECTORY ${WORK}
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)

file(READ ${dir}/${name}.expected expected)
string(REPLACE "@DATA@" "${DATA}" expected "${expected}")
string(REPLACE "@SOURCE@" "${SOURCE}" expected "${expected}")
if(NOT output STREQUAL expected)
  file(WRITE ${WORK}/output.txt "${output}")
  execute_process(COMMAND diff -u ${dir}/${name}.expected ${WORK}/output.txt)
  message(FATAL_ERROR "output differs from ${name}.expected (stderr: ${errors})")
endif()
if(NOT status EQUAL expected_exit)
  message(FATAL_ERROR "exit status ${status}, expected ${expected_exit}")
endif()
