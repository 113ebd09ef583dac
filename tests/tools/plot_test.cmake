# Runs corvane-plot and checks its pictures with ImageMagick and its refusals by exit status.
# cmake -DPLOT=<corvane-plot> -DWORK=<scratch folder> -P plot_test.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT PLOT OR NOT WORK)
  message(FATAL_ERROR "PLOT and WORK must be given")
endif()
find_program(IDENTIFY identify REQUIRED)
find_program(CONVERT convert REQUIRED)
find_program(COMPARE compare REQUIRED)
find_program(XMLLINT xmllint REQUIRED)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(fail)
  string(JOIN " " text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

# Runs corvane-plot in WORK; sets <prefix>_status and <prefix>_error.
function(run_plot prefix)
  execute_process(COMMAND "${PLOT}" ${ARGN} WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE status ERROR_VARIABLE error OUTPUT_QUIET)
  set(${prefix}_status "${status}" PARENT_SCOPE)
  set(${prefix}_error "${error}" PARENT_SCOPE)
endfunction()

# The colours (RRGGBB) of a rectangle of an image, row by row.
function(pixel_colors image geometry out)
  execute_process(COMMAND "${CONVERT}" "${image}" -crop "${geometry}" +repage txt:-
                  OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    fail("convert failed on ${image}")
  endif()
  string(REGEX MATCHALL "#[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F]" colors "${text}")
  list(TRANSFORM colors REPLACE "#" "")
  set(${out} "${colors}" PARENT_SCOPE)
endfunction()

# A little-endian field of the file header.
function(header_field file offset size out)
  file(READ "${file}" hex OFFSET ${offset} LIMIT ${size} HEX)
  set(value 0)
  math(EXPR last "${size} - 1")
  foreach(i RANGE ${last} 0 -1)
    math(EXPR start "${i} * 2")
    string(SUBSTRING "${hex}" ${start} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# --- sin(x) with the defaults: a 400x400 24-bit BMP whose axes show wherever no curve covers them.
run_plot(sine --eq "sin(x)" -o s.bmp)
if(NOT sine_status EQUAL 0)
  fail("corvane-plot failed: ${sine_status} ${sine_error}")
endif()
execute_process(COMMAND "${IDENTIFY}" -format "%m %wx%h" "${WORK}/s.bmp" OUTPUT_VARIABLE identified)
if(NOT identified STREQUAL "BMP3 400x400")
  fail("identify says '${identified}'")
endif()
header_field("${WORK}/s.bmp" 28 2 bits)
header_field("${WORK}/s.bmp" 30 4 compression)
file(SIZE "${WORK}/s.bmp" size)
if(NOT bits EQUAL 24 OR NOT compression EQUAL 0 OR NOT size EQUAL 480054)
  fail("not an uncompressed 24-bit file: ${bits} bits, compression ${compression}, ${size} bytes")
endif()

run_plot(bare --no-axes --eq "sin(x)" -o bare.bmp)
foreach(line "400x1+0+200" "1x400+200+0")
  pixel_colors("${WORK}/s.bmp" ${line} with_axes)
  pixel_colors("${WORK}/bare.bmp" ${line} without_axes)
  list(LENGTH with_axes count)
  if(NOT count EQUAL 400)
    fail("${line}: ${count} pixels read")
  endif()
  set(axis 0)
  set(curve 0)
  foreach(i RANGE 399)
    list(GET with_axes ${i} shown)
    list(GET without_axes ${i} plain)
    if(plain STREQUAL "FFFFFF")
      set(expected 000000)  # no curve here: the axis colour
      math(EXPR axis "${axis} + 1")
    else()
      set(expected ${plain})  # the curve covers the axis
      math(EXPR curve "${curve} + 1")
    endif()
    if(NOT shown STREQUAL expected)
      fail("${line}: pixel ${i} is ${shown}, expected ${expected}")
    endif()
  endforeach()
  if(curve EQUAL 0 OR axis LESS 380)
    fail("${line}: ${curve} curve and ${axis} axis pixels")
  endif()
endforeach()

# --- The grid: light grey lines at the ticks (columns and rows 100 and 300 of the start view).
run_plot(grid --grid --no-axes --eq "100" -o grid.bmp)
pixel_colors("${WORK}/grid.bmp" "1x1+100+10" grid_column)
pixel_colors("${WORK}/grid.bmp" "1x1+10+300" grid_row)
pixel_colors("${WORK}/bare.bmp" "1x1+100+10" no_grid)
if(NOT grid_status EQUAL 0 OR NOT grid_column STREQUAL "C0C0C0" OR NOT grid_row STREQUAL "C0C0C0"
   OR NOT no_grid STREQUAL "FFFFFF")
  fail("grid: ${grid_status}, column ${grid_column}, row ${grid_row}, without ${no_grid}")
endif()

# --- The drawing options: a constant 2 or 3 rows thick; smooth curves blend their colour into the
# background; no piece across tan's pole at x = pi/2 (between columns 231 and 232); the minor grid
# every 20 pixels, fainter than the grid.
foreach(width 2 3)
  run_plot(wide --width ${width} --no-axes --eq "0" -o wide${width}.bmp)
  pixel_colors("${WORK}/wide${width}.bmp" "1x5+10+198" wide_column)
  list(FILTER wide_column INCLUDE REGEX "FF0000")
  list(LENGTH wide_column wide_rows)
  if(NOT wide_status EQUAL 0 OR NOT wide_rows EQUAL width)
    fail("--width ${width}: status ${wide_status}, ${wide_rows} rows")
  endif()
endforeach()
foreach(smooth "" --smooth)
  run_plot(smooth ${smooth} --no-axes --eq "x/3" -o smooth${smooth}.bmp)
  execute_process(COMMAND "${IDENTIFY}" -format "%k" "${WORK}/smooth${smooth}.bmp" OUTPUT_VARIABLE colours${smooth})
endforeach()
if(NOT smooth_status EQUAL 0 OR NOT colours STREQUAL "2" OR NOT colours--smooth GREATER 4)
  fail("--smooth: status ${smooth_status}, ${colours} colours plain, ${colours--smooth} smooth")
endif()
foreach(jumps "" --break)
  run_plot(jumps ${jumps} --no-axes --eq "tan(x)" -o jumps${jumps}.bmp)
  pixel_colors("${WORK}/jumps${jumps}.bmp" "1x1+232+300" pole${jumps})
endforeach()
if(NOT jumps_status EQUAL 0 OR NOT pole STREQUAL "FF0000" OR NOT pole--break STREQUAL "FFFFFF")
  fail("--break: status ${jumps_status}, the pole's column ${pole} joined, ${pole--break} broken")
endif()
run_plot(minor --minor-grid --no-axes --eq "100" -o minor.bmp)
pixel_colors("${WORK}/minor.bmp" "1x1+20+10" minor_column)
pixel_colors("${WORK}/minor.bmp" "1x1+30+10" between)
if(NOT minor_status EQUAL 0 OR NOT minor_column STREQUAL "E6E6E6" OR NOT between STREQUAL "FFFFFF")
  fail("--minor-grid: status ${minor_status}, column 20 ${minor_column}, column 30 ${between}")
endif()

# --- The same picture as PNG: an 8-bit RGB file whose pixels equal the bitmap's, whatever the case
# of the extension.
foreach(name s.png s.PNG)
  run_plot(png --eq "sin(x)" -o ${name})
  execute_process(COMMAND "${IDENTIFY}" -format "%m %wx%h" "${WORK}/${name}" OUTPUT_VARIABLE png_identified)
  file(READ "${WORK}/${name}" depth_and_colour OFFSET 24 LIMIT 2 HEX)  # of the IHDR chunk
  execute_process(COMMAND "${COMPARE}" -metric AE "${WORK}/${name}" "${WORK}/s.bmp" null:
                  RESULT_VARIABLE same ERROR_VARIABLE differing)
  if(NOT png_status EQUAL 0 OR NOT png_identified STREQUAL "PNG 400x400" OR NOT same EQUAL 0
     OR NOT depth_and_colour STREQUAL "0802")
    fail("${name}: status ${png_status}, identify '${png_identified}', depth and colour type "
         "${depth_and_colour}, ${differing} pixels differ")
  endif()
endforeach()
file(READ "${WORK}/s.png" png_signature LIMIT 8 HEX)
if(NOT png_signature STREQUAL "89504e470d0a1a0a")
  fail("s.png starts with ${png_signature}")
endif()

# --- The language's new forms draw exactly what the same curves written the old way draw. Each
# entry: new form|old form, with the options before them separated by commas.
set(same_curves
  "2x|2*x"
  "x^-1|x^(0-1)"
  "3sin(x)cos(x/2)|3*sin(x)*cos(x/2)"
  "(x+1)(x-1)/4|(x+1)*(x-1)/4"
  "1e1-x^2/2e0|10-x^2/2"
  "if(x>=0, sqrt(x))|sqrt(x)"
  "pi sin(x)|pi()*sin(x)"
  "--mode,polar|2cos(3t)|2*cos(3*t)"
  "--mode,param,--t,0:6.3|cos(t)|sin(2t)|cos(t)|sin(2*t)")
set(case 0)
foreach(entry ${same_curves})
  math(EXPR case "${case} + 1")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 first)
  set(options "")
  if(first MATCHES "^--")
    string(REPLACE "," ";" options "${first}")
    list(REMOVE_AT parts 0)
  endif()
  list(LENGTH parts count)
  math(EXPR half "${count} / 2")
  math(EXPR last "${count} - 1")
  set(new_args "")
  set(old_args "")
  foreach(i RANGE ${last})
    list(GET parts ${i} text)
    if(i LESS half)
      list(APPEND new_args --eq "${text}")
    else()
      list(APPEND old_args --eq "${text}")
    endif()
  endforeach()
  run_plot(new ${options} ${new_args} -o same_new_${case}.bmp)
  run_plot(old ${options} ${old_args} -o same_old_${case}.bmp)
  execute_process(COMMAND "${COMPARE}" -metric AE "${WORK}/same_new_${case}.bmp" "${WORK}/same_old_${case}.bmp" null:
                  RESULT_VARIABLE same ERROR_VARIABLE differing)
  pixel_colors("${WORK}/same_new_${case}.bmp" "400x400+0+0" drawn)
  list(FIND drawn "FF0000" curve)
  if(NOT new_status EQUAL 0 OR NOT old_status EQUAL 0 OR NOT same EQUAL 0 OR curve EQUAL -1)
    fail("${entry}: status ${new_status} and ${old_status}, ${differing} pixels differ, curve at ${curve}")
  endif()
endforeach()

# --- The vector picture: SVG for a name ending in .svg in any case, the graph area as large as the
# canvas at its top left, the scale bars and the legend around it.
foreach(name s.svg s.SVG)
  run_plot(svg --eq "sin(x)" --size 300x200 -o ${name})
  file(READ "${WORK}/${name}" svg_start LIMIT 200)
  execute_process(COMMAND "${XMLLINT}" --noout "${WORK}/${name}" RESULT_VARIABLE svg_parsed)
  file(STRINGS "${WORK}/${name}" legend REGEX ">y1 = sin\\(x\\)</text>")
  if(NOT svg_status EQUAL 0 OR NOT svg_start MATCHES "^<\\?xml" OR NOT svg_parsed EQUAL 0
     OR NOT svg_start MATCHES "viewBox=\"0 0 3[0-9][0-9] 2[0-9][0-9]\"" OR legend STREQUAL "")
    fail("${name}: status ${svg_status}, xmllint ${svg_parsed}, starts '${svg_start}', legend '${legend}'")
  endif()
endforeach()

# --- Degrees: r = 1 for t from 0 to 360 is one full circle (its right, top, left and bottom
# points), the same picture as the pair cos(t), sin(t) in degrees; from 0 to 180 the upper half.
run_plot(circle --mode polar --degrees --t 0:360 --x -2:2 --y -2:2 --no-axes --eq "1" -o degrees_circle.bmp)
run_plot(pair --mode param --degrees --t 0:360 --x -2:2 --y -2:2 --no-axes --eq "cos(t)" --eq "sin(t)"
         -o degrees_pair.bmp)
run_plot(half --mode polar --degrees --t 0:180 --x -2:2 --y -2:2 --no-axes --eq "1" -o degrees_half.bmp)
execute_process(COMMAND "${COMPARE}" -metric AE "${WORK}/degrees_circle.bmp" "${WORK}/degrees_pair.bmp" null:
                RESULT_VARIABLE same ERROR_VARIABLE differing)
foreach(point "1x1+300+200" "1x1+200+100" "1x1+100+200" "1x1+200+300")
  pixel_colors("${WORK}/degrees_circle.bmp" ${point} on_circle)
  pixel_colors("${WORK}/degrees_half.bmp" ${point} on_half)
  list(APPEND circle_points ${on_circle})
  list(APPEND half_points ${on_half})
endforeach()
if(NOT circle_status EQUAL 0 OR NOT pair_status EQUAL 0 OR NOT half_status EQUAL 0 OR NOT same EQUAL 0
   OR NOT circle_points STREQUAL "FF0000;FF0000;FF0000;FF0000"
   OR NOT half_points STREQUAL "FF0000;FF0000;FF0000;FFFFFF")
  fail("degrees: status ${circle_status} ${pair_status} ${half_status}, ${differing} pixels differ, "
       "circle ${circle_points}, half ${half_points}")
endif()

# --- Colours and modes. Empty texts are written out here: a function's arguments lose them.
execute_process(COMMAND "${PLOT}" --axis 00FF00 --back 000080 --color 2=00FF00 --color 1=FFFF00
                        --eq "" --eq "3" -o colors.bmp
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE colors_status)
pixel_colors("${WORK}/colors.bmp" "1x1+10+10" back)
pixel_colors("${WORK}/colors.bmp" "1x1+200+50" axis)
pixel_colors("${WORK}/colors.bmp" "1x1+10+140" slot2)
if(NOT colors_status EQUAL 0 OR NOT back STREQUAL "000080" OR NOT axis STREQUAL "00FF00"
   OR NOT slot2 STREQUAL "00FF00")
  fail("colours: ${colors_status}, back ${back}, axis ${axis}, slot 2 ${slot2}")
endif()
run_plot(polar --mode polar --size 300x200 --eq "1" -o polar.bmp)
execute_process(COMMAND "${IDENTIFY}" -format "%wx%h" "${WORK}/polar.bmp" OUTPUT_VARIABLE polar_size)
pixel_colors("${WORK}/polar.bmp" "1x1+165+100" polar_point)
if(NOT polar_status EQUAL 0 OR NOT polar_size STREQUAL "300x200" OR NOT polar_point STREQUAL "FF0000")
  fail("polar: ${polar_status} ${polar_size} ${polar_point}")
endif()
execute_process(COMMAND "${PLOT}" --mode param --t 0:3.14159 --eq "" --eq "" --eq "cos(t)"
                        --eq "sin(t)" -o param.bmp
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE param_status)
pixel_colors("${WORK}/param.bmp" "1x1+220+200" pair_point)
if(NOT param_status EQUAL 0 OR NOT pair_point STREQUAL "00FF00")
  fail("parametric: ${param_status} ${pair_point}")
endif()

# --- Key points: one tab-separated line each, shortest round-trip numbers, by curve, pairs last.
execute_process(COMMAND "${PLOT}" --points --eq "sin(x)" --eq "cos(x)" WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE points_status OUTPUT_VARIABLE points ERROR_VARIABLE points_error)
string(REPLACE "\t" "|" points "${points}")
foreach(line "y1|root|0|0" "y1|root|3.141592653589793|0" "y1|root|-9.42477796076938|0"
             "y1|y-intercept|0|0" "y2|y-intercept|0|1" "y2|root|1.5707963267948966|0" "y1|inflection|0|0")
  string(FIND "${points}" "${line}\n" found)
  if(found EQUAL -1)
    fail("--points lacks '${line}': ${points}")
  endif()
endforeach()
string(FIND "${points}" "y1&y2|intersection|" first_pair)
string(FIND "${points}" "y2|" first_y2)
string(REGEX MATCHALL "[^\n]+" point_lines "${points}")
list(LENGTH point_lines point_count)
# sin: 7 roots, 6 extrema, 7 inflections, the intercept; cos: 6 roots, 7 extrema, 6 inflections,
# the intercept; 6 meetings.
if(NOT points_status EQUAL 0 OR NOT point_count EQUAL 47 OR first_pair LESS first_y2
   OR NOT points_error STREQUAL "")
  fail("--points: status ${points_status}, ${point_count} lines, stderr '${points_error}'")
endif()
# A pole's line has an empty y; the points of one x follow each other in the kinds' order.
execute_process(COMMAND "${PLOT}" --points --eq "tan(x)" --x -1:2 RESULT_VARIABLE pole_status
                OUTPUT_VARIABLE pole_points ERROR_VARIABLE pole_error)
string(REPLACE "\t" "|" pole_points "${pole_points}")
if(NOT pole_status EQUAL 0 OR NOT pole_error STREQUAL "" OR NOT pole_points STREQUAL
   "y1|root|0|0\ny1|y-intercept|0|0\ny1|inflection|0|0\ny1|asymptote|1.5707963267948966|\n")
  fail("--points of tan(x): ${pole_status} '${pole_points}' '${pole_error}'")
endif()
execute_process(COMMAND "${PLOT}" --points --size 1920x400 --eq "10*sin(1000*x)" -o cut.bmp
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE cut_status OUTPUT_VARIABLE cut
                ERROR_VARIABLE cut_error)
string(REGEX MATCHALL "[^\n]+" cut_lines "${cut}")
list(LENGTH cut_lines cut_count)
if(NOT cut_status EQUAL 0 OR NOT cut_count EQUAL 200 OR NOT cut_error MATCHES "^y1: [0-9]+ more key points past the limit of 200\n$"
   OR NOT EXISTS "${WORK}/cut.bmp")
  fail("cut list: status ${cut_status}, ${cut_count} lines, stderr '${cut_error}'")
endif()
execute_process(COMMAND "${PLOT}" --points --mode polar --eq "t" RESULT_VARIABLE polar_points_status
                OUTPUT_VARIABLE polar_points ERROR_VARIABLE polar_points_error)
if(NOT polar_points_status EQUAL 0 OR NOT polar_points STREQUAL "" OR NOT polar_points_error STREQUAL "")
  fail("--points in polar mode: ${polar_points_status} '${polar_points}' '${polar_points_error}'")
endif()

# --- A document draws as the options it holds; the other options change its values, --eq replaces
# its equations, and an equation that does not compile is left out as the program leaves it.
file(WRITE "${WORK}/waves.corvane"
     "Corvane graph 1\n# polar\nmode = polar\nequation 1 = 1\nequation 2 = 2*\nequation 3 = t/4\n"
     "x range = -2 2\ny range = -2 2\nt range = 0 6\nbackground color = #000080\nfuture key = 1\n")
set(documents
  "--file,waves.corvane|--mode,polar,--x,-2:2,--y,-2:2,--t,0:6,--back,000080,--eq,1,--eq, ,--eq,t/4"
  "--file,waves.corvane,--x,-4:4,--back,FFFFFF|--mode,polar,--x,-4:4,--y,-2:2,--t,0:6,--eq,1,--eq, ,--eq,t/4"
  "--eq,t,--file,waves.corvane|--mode,polar,--x,-2:2,--y,-2:2,--t,0:6,--back,000080,--eq,t")
foreach(pair IN LISTS documents)
  string(REPLACE "|" ";" sides "${pair}")
  list(GET sides 0 with_file)
  list(GET sides 1 with_options)
  string(REPLACE "," ";" with_file "${with_file}")
  string(REPLACE "," ";" with_options "${with_options}")
  execute_process(COMMAND "${PLOT}" ${with_file} -o from_file.bmp WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE file_status ERROR_VARIABLE file_error)
  execute_process(COMMAND "${PLOT}" ${with_options} -o from_options.bmp WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE options_status ERROR_VARIABLE options_error)
  execute_process(COMMAND "${COMPARE}" -metric AE "${WORK}/from_file.bmp" "${WORK}/from_options.bmp" null:
                  RESULT_VARIABLE same ERROR_VARIABLE differing)
  if(NOT file_status EQUAL 0 OR NOT options_status EQUAL 0 OR NOT same EQUAL 0)
    fail("'${with_file}' against '${with_options}': status ${file_status} '${file_error}' and "
         "${options_status} '${options_error}', ${differing} pixels differ")
  endif()
endforeach()
file(WRITE "${WORK}/reversed.corvane" "Corvane graph 1\nmode = polar\n\nx range = 2 -2\n")
set(bad_documents
  "reversed.corvane|Cannot open \"reversed.corvane\".\nLine 4: x range: the first number must be below the second.\n"
  "none.corvane|Cannot open \"none.corvane\".\nThe file cannot be read.\n")
foreach(bad IN LISTS bad_documents)
  string(REPLACE "|" ";" parts "${bad}")
  list(GET parts 0 name)
  list(GET parts 1 expected)
  run_plot(bad_document --file ${name} -o refused.bmp)
  if(NOT bad_document_status EQUAL 2 OR NOT bad_document_error STREQUAL expected OR EXISTS "${WORK}/refused.bmp")
    fail("--file ${name}: status ${bad_document_status}, message '${bad_document_error}'")
  endif()
endforeach()

# --- The integral: value and error estimate, tab-separated; its area shaded into the picture, in a
# quarter mix of the curve's colour (red over white: FFC0C0); status 1 and no value when it does not
# converge.
execute_process(COMMAND "${PLOT}" --eq "sin(x)" --integral 1:0:3.141592653589793 -o integral.bmp
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE integral_status OUTPUT_VARIABLE integral
                ERROR_VARIABLE integral_error)
pixel_colors("${WORK}/integral.bmp" "1x1+230+195" shaded)
pixel_colors("${WORK}/integral.bmp" "1x1+170+195" unshaded)
if(NOT integral_status EQUAL 0 OR NOT integral MATCHES "^2\t[0-9.e-]+\n$" OR NOT shaded STREQUAL "FFC0C0"
   OR NOT unshaded STREQUAL "FFFFFF" OR NOT integral_error STREQUAL "")
  fail("--integral: ${integral_status} '${integral}' '${integral_error}' ${shaded} ${unshaded}")
endif()
execute_process(COMMAND "${PLOT}" --eq "1/x" --integral 1:-1:1 WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE divergent_status OUTPUT_VARIABLE divergent ERROR_VARIABLE divergent_error)
if(NOT divergent_status EQUAL 1 OR NOT divergent STREQUAL "" OR NOT divergent_error MATCHES "does not converge")
  fail("a divergent --integral: ${divergent_status} '${divergent}' '${divergent_error}'")
endif()

# --- The table of values: a header line, then the rows, tab-separated in shortest round-trip
# numbers, "undefined" where a curve is not defined.
execute_process(COMMAND "${PLOT}" --eq "sin(x)" --eq "1/x" --table -1:0.5:5 WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE table_status OUTPUT_VARIABLE table ERROR_VARIABLE table_error)
set(expected_table "x\ty1\ty2\n-1\t-0.8414709848078965\t-1\n-0.5\t-0.479425538604203\t-2\n0\t0\tundefined\n"
                   "0.5\t0.479425538604203\t2\n1\t0.8414709848078965\t1\n")
string(JOIN "" expected_table ${expected_table})
if(NOT table_status EQUAL 0 OR NOT table STREQUAL expected_table OR NOT table_error STREQUAL "")
  fail("--table: ${table_status} '${table}' '${table_error}'")
endif()
execute_process(COMMAND "${PLOT}" --mode param --eq "cos(t)" --eq "sin(t)" --table 0:1:100000
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE long_status OUTPUT_VARIABLE long_table)
string(FIND "${long_table}" "t\tx1\ty1\n0\t1\t0\n" long_head)
string(FIND "${long_table}" "\n99999\t" long_last REVERSE)
string(FIND "${long_table}" "\n100000\t" long_beyond)
if(NOT long_status EQUAL 0 OR NOT long_head EQUAL 0 OR long_last EQUAL -1 OR NOT long_beyond EQUAL -1)
  fail("--table of 100000 rows: ${long_status}, head at ${long_head}, last row at ${long_last}")
endif()

# --- Refusals: status 2, the program's message, no file. Each entry: message|arguments, the
# arguments separated by commas.
set(refusals
  "Invalid range|--x,5:5,--eq,x"
  "Invalid range|--y,10:-10,--eq,x"
  "Unable to evaluate the expression t|--eq,x,--eq,t"
  "Unable to evaluate the expression  x |--mode,polar,--eq, x "
  "Parametric equations must be in pairs|--mode,param,--eq,cos(t)"
  "usage:|--eq,x,--bogus"
  "usage:|--mode,polar"
  "usage:|--size,0x5"
  "usage:|--size,40000x5"
  "usage:|--color,9=FF0000"
  "usage:|--back,GG0000"
  "usage:|--x,1"
  "usage:|--x,a:b"
  "usage:|--t,1:2:3"
  "usage:|--mode,cartesian"
  "usage:|--eq,x,--width,4"
  "usage:|--eq,x,--width,0"
  "usage:|--eq,x,--width,+2"
  "usage:|--eq,x,--width"
  "usage:|--eq"
  "usage:|NOFILE"
  "usage:|--file"
  "usage:|--file,,--eq,x"
  "usage:|--eq,1,--eq,2,--eq,3,--eq,4,--eq,5,--eq,6,--eq,7,--eq,8,--eq,9"
  "usage:|--eq,x,--integral,9:0:1"
  "usage:|--eq,x,--integral,1:0"
  "usage:|--eq,x,--integral,1:a:b"
  "needs a rectangular equation in slot 2|--eq,x,--integral,2:0:1"
  "needs a rectangular equation in slot 1|--mode,polar,--eq,t,--integral,1:0:1"
  "usage:|--eq,x,--table,0:1:100001"
  "usage:|--eq,x,--table,0:1"
  "usage:|--eq,x,--table,0:1:-5")

foreach(refusal IN LISTS refusals)
  string(REPLACE "|" "," refusal "${refusal}")
  string(REPLACE "," ";" parts "${refusal}")
  list(GET parts 0 expected)
  list(SUBLIST parts 1 -1 arguments)
  set(output -o refused.bmp)
  if("NOFILE" IN_LIST arguments)
    set(arguments --eq x)
    set(output)
  endif()
  run_plot(refused ${arguments} ${output})
  string(FIND "${refused_error}" "${expected}" found)
  if(NOT refused_status EQUAL 2 OR found EQUAL -1 OR EXISTS "${WORK}/refused.bmp")
    fail("'${arguments}': status ${refused_status}, message '${refused_error}'")
  endif()
endforeach()

# --- A picture that cannot be written, in any format.
foreach(name s.bmp s.png s.svg)
  run_plot(unsaved --eq x -o missing/folder/${name})
  if(NOT unsaved_status EQUAL 1 OR NOT unsaved_error MATCHES "Error saving image" OR EXISTS "${WORK}/missing")
    fail("unwritable ${name}: status ${unsaved_status}, message '${unsaved_error}'")
  endif()
endforeach()
message(STATUS "corvane-plot: all checks passed")
