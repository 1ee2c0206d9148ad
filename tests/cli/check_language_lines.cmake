# The generator of the compiled-in language table on a small Latin-1 table: accented
# letters become UTF-8, quotes, backslashes and "?" are escaped, only CR LF ends a line,
# and a last line without CR LF is kept.
#   cmake -DGENERATOR=<languagelines.cmake> -DWORK=<folder> -P check_language_lines.cmake
# "Überlast é", a quote, a backslash, "?" and a list separator, a bare CR, an empty line.
string(ASCII 220 u_umlaut)
string(ASCII 233 e_acute)
string(ASCII 13 cr)
string(ASCII 10 lf)
file(WRITE ${WORK}/latin1_table.txt
    "${u_umlaut}berlast ${e_acute}${cr}${lf}\"\\?;${cr}${lf}x${cr}y${cr}${lf}${cr}${lf}last")
execute_process(COMMAND ${CMAKE_COMMAND} -DINPUT=${WORK}/latin1_table.txt -DOUTPUT=${WORK}/latin1_table.cpp
    -DNAME=kTable -P ${GENERATOR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${rc}")
endif()
file(READ ${WORK}/latin1_table.cpp out)
set(expected
"    \"\\303\\234berlast \\303\\251\",
    \"\\042\\134\\077;\",
    \"x\\015y\",
    \"\",
    \"last\",
    nullptr};
const int kTableCount = 5;")
string(FIND "${out}" "${expected}" at)
if(at LESS 0)
    message(FATAL_ERROR "unexpected table:\n${out}\nexpected:\n${expected}")
endif()
message(STATUS "language table generator: as expected")
