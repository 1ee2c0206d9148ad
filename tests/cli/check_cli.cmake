# Runs calvoro-cli on the batch input and checks each output line.
# Expected values: the first-start geometry (R1x 15, R1y 10, R2x 20, R2y -22 mm,
# E 210/200 GPa, nu 0.29/0.3, Fn 6 N) from an independent solution of the
# Hertz equations by AGM elliptic integrals: a = 101.5731 um, b = 61.26726 um,
# p0 = 460.3473 MPa; the line contact (R 10 mm, 210 GPa, 1000 N, L 10 mm):
# b = 74.279 um, p0 = 857.07 MPa.
execute_process(COMMAND ${CLI} INPUT_FILE ${INPUT} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "calvoro-cli exited with ${rc}")
endif()
cmake_policy(SET CMP0007 NEW)
string(STRIP "${out}" out)
# The depth lists hold ";", which is CMake's list separator.
string(REPLACE ";" "<sc>" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
list(LENGTH lines n)
if(NOT n EQUAL 7)
    message(FATAL_ERROR "expected 7 output lines, got ${n}:\n${out}")
endif()

function(expect line pattern what)
    if(NOT line MATCHES "${pattern}")
        message(FATAL_ERROR "${what}: '${pattern}' not found in\n${line}")
    endif()
endfunction()

list(GET lines 0 l0)
expect("${l0}" "\"ok\":true" "first-start geometry")
expect("${l0}" "\"dblRadiusA\":0\\.00010157308" "semi-axis a")
expect("${l0}" "\"dblRadiusB\":6\\.1267257[0-9]*e-05" "semi-axis b")
expect("${l0}" "\"dblSigmaMax\":46034726[0-9]" "maximum pressure")
expect("${l0}" "\"dblDelta\":5\\.0033968[0-9]*e-07" "approach")
list(GET lines 1 l1)
expect("${l1}" "\"ok\":false" "unreadable line")
expect("${l1}" "\"error\":\"not valid JSON" "unreadable line")
list(GET lines 2 l2)
expect("${l2}" "\"ok\":(true|false)" "zero force ends cleanly")
list(GET lines 3 l3)
expect("${l3}" "\"ok\":true" "line contact")
expect("${l3}" "\"dblContactWidth\":7\\.427[89][0-9]*e-05" "line half width")
expect("${l3}" "\"dblSigmaMax\":857[01][0-9][0-9][0-9][0-9][0-9]" "line pressure")
list(GET lines 4 l4)
expect("${l4}" "\"ok\":false" "zero radius")
expect("${l4}" "\"strErrorMessage\":\"Error, radius = 0\"" "zero radius message")
list(GET lines 5 l5)
expect("${l5}" "\"error\":\"member \\\\\"contact\\\\\" must be" "unknown contact kind")
list(GET lines 6 l6)
expect("${l6}" "\"error\":\"member \\\\\"dblR11\\\\\" must be a number" "text for a number")
message(STATUS "calvoro-cli: all 7 lines as expected")
