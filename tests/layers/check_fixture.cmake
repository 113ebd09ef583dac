# The layer check must refuse exactly the upward and sideways includes of the fixture tree.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -P ${CHECK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "the check accepted a tree with upward includes:\n${err}")
endif()
string(REGEX MATCHALL "upward include: [^\n]*" found "${err}")
set(expected
  "upward include: console/beside.cpp includes settings/stored_number.h"
  "upward include: console/beside.cpp includes resource_ids.h"
  "upward include: graph/upward.cpp includes console/history.h"
  "upward include: tools/windows.cpp includes app/win/application.h")
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "expected:\n${expected}\nfound:\n${found}\nfull output:\n${err}")
endif()
