# Configures a copy of the tree with one entry of a list misspelt, and expects the configure step to stop on
# that entry: a typo in a list must never drop a source or a test folder quietly.
# Run as: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DLIST_FILE=... -DENTRY=... -DMISSPELT=... -P MisspeltListFails.cmake
foreach(var SOURCE_DIR WORK_DIR LIST_FILE ENTRY MISSPELT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/src")
file(COPY "${SOURCE_DIR}/" DESTINATION "${WORK_DIR}/src" REGEX "/(build|\\.git)$" EXCLUDE)

set(list_path "${WORK_DIR}/src/${LIST_FILE}")
file(READ "${list_path}" text)
string(FIND "${text}" "${ENTRY}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${LIST_FILE} no longer lists '${ENTRY}'; point the check at another entry")
endif()
string(REPLACE "${ENTRY}" "${MISSPELT}" text "${text}")
file(WRITE "${list_path}" "${text}")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${WORK_DIR}/src" -B "${WORK_DIR}/build" -G Ninja -DROOFTOP_BENCH=OFF
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${WORK_DIR}")
if(result EQUAL 0)
  message(FATAL_ERROR "configure accepted '${MISSPELT}' in ${LIST_FILE}")
endif()
string(STRIP "${MISSPELT}" wanted)
string(FIND "${err}" "${wanted}" named)
if(named EQUAL -1)
  message(FATAL_ERROR "configure failed, but not on '${MISSPELT}':\n${err}")
endif()
message(STATUS "configure stopped on '${MISSPELT}' in ${LIST_FILE}")
