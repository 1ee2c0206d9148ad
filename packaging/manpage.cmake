# Writes the manual page of a program from its --help text, so the two never disagree: NAME,
# SYNOPSIS (the usage lines), DESCRIPTION (the rest of the text as it stands), then the page's own
# further sections (TAIL, roff), compressed as Debian wants it (gzip -9n: no name, no time).
#   cmake -DPROGRAM=path -DNAME=calvoro -DSUMMARY=... -DVERSION=... -DDATE=YYYY-MM-DD
#         -DTAIL=file.roff -DOUT=calvoro.1.gz -P manpage.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR help STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} --help failed (${rc})")
endif()

# Text for roff: backslashes and the minus signs of options escaped, a leading "." or "'"
# protected; the continuation of a usage line keeps its place.
function(roff_text text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REGEX MATCH "^Usage: ([^\n]*(\n       [^\n]*)*)\n" usage "${help}")
if(NOT usage)
    message(FATAL_ERROR "${PROGRAM} --help has no usage line")
endif()
set(synopsis "${CMAKE_MATCH_1}")
string(LENGTH "${usage}" usage_length)
string(SUBSTRING "${help}" ${usage_length} -1 description)
string(REGEX REPLACE "^\n+" "" description "${description}")
string(REGEX REPLACE "\n+$" "" description "${description}")
string(REGEX REPLACE "\n       " "\n" synopsis "${synopsis}")
roff_text("${synopsis}" synopsis)
roff_text("${description}" description)
string(REPLACE "\n" "\n.br\n" synopsis "${synopsis}")
roff_text("${NAME}" name)
roff_text("${SUMMARY}" summary)

set(page ".TH ${NAME} 1 \"${DATE}\" \"Calvoro ${VERSION}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\n${name} \\- ${summary}\n")
string(APPEND page ".SH SYNOPSIS\n.nf\n${synopsis}\n.fi\n")
string(APPEND page ".SH DESCRIPTION\n.nf\n${description}\n.fi\n")
file(READ ${TAIL} tail)
string(APPEND page "${tail}")

get_filename_component(folder ${OUT} DIRECTORY)
get_filename_component(plain ${OUT} NAME_WLE)
file(WRITE ${folder}/${plain} "${page}")
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9n -c ${folder}/${plain} OUTPUT_FILE ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${folder}/${plain} failed (${rc})")
endif()
