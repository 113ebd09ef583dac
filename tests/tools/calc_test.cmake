# Feeds corvane-calc fixed inputs and compares its output byte for byte.
# Usage: cmake -DCALC=<program> [-DEMULATOR=<runner>] -DWORK_DIR=<dir> -P calc_test.cmake
set(expected_rows
  "a=2\n  2.000000\na*3\n  6.000000\n1/0\n  NaN\nx\n Error\n10^20\n  100000000000000000000.000000\n\n\n2^-2\n  0.250000\n")

# Runs corvane-calc with the options after expected on input_file.
function(check_calc_file name input_file expected)
  execute_process(COMMAND ${EMULATOR} "${CALC}" ${ARGN}
    INPUT_FILE "${input_file}" OUTPUT_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${name}: exit status ${status}")
  elseif(NOT output STREQUAL expected)
    string(REPLACE "\r" "<CR>" shown "${output}")
    message(SEND_ERROR "${name}: unexpected output:\n${shown}")
  else()
    message(STATUS "${name}: ok")
  endif()
endfunction()

function(check_calc name input expected)
  set(input_file "${WORK_DIR}/calc_${name}.in")
  file(WRITE "${input_file}" "${input}")
  check_calc_file(${name} "${input_file}" "${expected}")
endfunction()

check_calc(lf "a=2\na*3\n1/0\nx\n10^20\n\n2^-2\n" "${expected_rows}")
check_calc(crlf "a=2\r\na*3\r\n1/0\r\nx\r\n10^20\r\n\r\n2^-2\r\n" "${expected_rows}")
check_calc(no_final_line_feed "a=2\na*3\n1/0\nx\n10^20\n\n2^-2" "${expected_rows}")
check_calc(empty_input "" "")
# Only a CR right before a LF is a line end; anywhere else it is a byte of the line.
check_calc(stray_cr "1\r2\n \t\r\n" "1\r2\n Error\n\n\n")

# Every form of the language, in radians with six decimals and in degrees with fifteen digits:
# the same bytes from both builds.
file(READ "${CMAKE_CURRENT_LIST_DIR}/calc_language.out" language_rows)
check_calc_file(language "${CMAKE_CURRENT_LIST_DIR}/calc_language.in" "${language_rows}")
file(READ "${CMAKE_CURRENT_LIST_DIR}/calc_language_degrees_digits.out" degrees_digits_rows)
check_calc_file(language_degrees_digits "${CMAKE_CURRENT_LIST_DIR}/calc_language.in" "${degrees_digits_rows}"
  --degrees --digits)

execute_process(COMMAND ${EMULATOR} "${CALC}" --radians INPUT_FILE "${CMAKE_CURRENT_LIST_DIR}/calc_language.in"
  OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT output STREQUAL "" OR NOT error MATCHES "^usage: corvane-calc")
  message(SEND_ERROR "unknown option: exit status ${status}, output '${output}', error '${error}'")
else()
  message(STATUS "unknown option: ok")
endif()
