# Runs calvoro-cli on the batch input and checks each output line.
# Expected values: the first-start geometry (R1x 15, R1y 10, R2x 20, R2y -22 mm,
# E 210/200 GPa, nu 0.29/0.3, Fn 6 N) from an independent solution of the
# Hertz equations by AGM elliptic integrals: a = 101.5731 um, b = 61.26726 um,
# p0 = 460.3473 MPa; the line contact (R 10 mm, 210 GPa, 1000 N, L 10 mm):
# b = 74.279 um, p0 = 857.07 MPa.
# A line that never ends must fail the test, not hang it.
execute_process(COMMAND ${CLI} INPUT_FILE ${INPUT} OUTPUT_VARIABLE out RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "calvoro-cli exited with ${rc}")
endif()
cmake_policy(SET CMP0007 NEW)
string(STRIP "${out}" out)
# The depth lists hold ";", which is CMake's list separator.
string(REPLACE ";" "<sc>" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
list(LENGTH lines n)
if(NOT n EQUAL 22)
    message(FATAL_ERROR "expected 22 output lines, got ${n}:\n${out}")
endif()

function(expect line pattern what)
    if(NOT line MATCHES "${pattern}")
        message(FATAL_ERROR "${what}: '${pattern}' not found in\n${line}")
    endif()
endfunction()
function(expect_not line pattern what)
    if(line MATCHES "${pattern}")
        message(FATAL_ERROR "${what}: '${pattern}' found in\n${line}")
    endif()
endfunction()

list(GET lines 0 l0)
expect("${l0}" "\"ok\":true" "first-start geometry")
expect("${l0}" "\"dblRadiusA\":0\\.00010157308" "semi-axis a")
expect("${l0}" "\"dblRadiusB\":6\\.1267257[0-9]*e-05" "semi-axis b")
expect("${l0}" "\"dblSigmaMax\":46034726[0-9]" "maximum pressure")
expect("${l0}" "\"dblDelta\":5\\.0033968[0-9]*e-07" "approach")
expect("${l0}" "\"warnings\":\\[\\]" "first-start geometry within the limits")
expect("${l0}" "\"errors\":\\[\\]" "first-start geometry without trapped errors")
list(GET lines 1 l1)
expect("${l1}" "\"ok\":false" "unreadable line")
expect("${l1}" "\"error\":\"not valid JSON at line 1, column 1: expected a value, found 'this'\"" "unreadable line")
list(GET lines 2 l2)
expect("${l2}" "\"ok\":false" "zero force ends cleanly")
expect("${l2}" "\"strErrorMessage\":\"Normal force must be >0.\"" "zero force says why")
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
list(GET lines 7 l7)
expect("${l7}" "\"ok\":true" "equal spheres")
# "fullSlip": false is partial slip; without a force the whole contact sticks and the maxima are
# those of the normal load, of this line's geometry alone.
list(GET lines 8 l8)
expect("${l8}" "\"slipVerdict\":\"partial\"" "partial slip after another line")
expect("${l8}" "\"dblStickA\":0\\.00010157308" "partial slip without force: the whole contact sticks")
expect_not("${l8}" "\"dShearMax1\":0," "partial slip after another line")
# Combinations the window rejects are not calculated: its message, no results.
foreach(i 9 10)
    list(GET lines ${i} li)
    expect("${li}" "\"ok\":false" "rejected radii ${i}")
    expect("${li}" "\"strErrorMessage\":\"Invalid combination of radii.\"" "rejected radii ${i}")
    expect_not("${li}" "dblRadiusA" "rejected radii ${i}")
endforeach()
list(GET lines 11 l11)
expect("${l11}" "\"ok\":false" "angle out of range")
expect("${l11}" "\"strErrorMessage\":\"-360 > Angle > 360 degrees\"" "angle out of range")
list(GET lines 12 l12)
expect("${l12}" "\"strErrorMessage\":\"Invalid combination of radii.\"" "both line radii infinite")
# A friction too large for the arithmetic (it once trapped a run-time error) fails the line with a
# message naming it; no infinite tensile stress.
list(GET lines 13 l13)
expect("${l13}" "\"ok\":false" "friction too large")
expect("${l13}" "\"strErrorMessage\":\"Coefficient of friction is too large to calculate with" "friction too large")
expect("${l13}" "\"errors\":\\[\\]" "friction too large")
expect_not("${l13}" "null" "friction too large")
# Distances too small for the approach formula: marked, and no negative energy.
list(GET lines 14 l14)
expect("${l14}" "\"ok\":true" "cylinder in a bore")
expect("${l14}" "\"dblEnergy\":0," "cylinder in a bore")
expect("${l14}" "\"warnings\":\\[\"D1 too low. Requirement: D1/b > 2.5\",\"D2 too low. Requirement: D2/b > 2.5\"\\]"
    "cylinder in a bore")
list(GET lines 15 l15)
expect("${l15}" "\"warnings\":\\[\"Youngs Modulus to low. Requirement for hardness: E > 140 GPa\",\"Von Mises stress in body 1 is above the maximum stress of its material.\"\\]"
    "low modulus and stress above the maximum")
# A force too small to integrate ends with a message naming it (it used to hang the tool, then
# gave "No valid results."); a subnormal one is refused as too small before any calculation.
list(GET lines 16 l16)
expect("${l16}" "\"ok\":false" "tiny force")
expect("${l16}" "\"strErrorMessage\":\"Force Fn is too small to calculate with" "tiny force")
# Partial slip at half the friction limit: the stick ellipse is the contact's times 0.5^(1/3).
list(GET lines 17 l17)
expect("${l17}" "\"ok\":true" "partial slip")
expect("${l17}" "\"slipVerdict\":\"partial\"" "partial slip")
expect("${l17}" "\"dblStickA\":8\\.06186[0-9]*e-05" "stick zone along a")
expect("${l17}" "\"dblStickB\":4\\.86278[0-9]*e-05" "stick zone along b")
expect("${l17}" "\"warnings\":\\[\\]" "partial slip")
# A force beyond friction x normal force slides: full slip, said in the warnings.
list(GET lines 18 l18)
expect("${l18}" "\"slipVerdict\":\"full\"" "partial slip beyond the limit")
expect("${l18}" "\"dblStickA\":0," "partial slip beyond the limit")
expect("${l18}" "\"warnings\":\\[\"Full slip: tangential force >= friction" "partial slip beyond the limit")
# No slip: the edge stress has no finite value.
list(GET lines 19 l19)
expect("${l19}" "\"ok\":true" "no slip")
expect("${l19}" "\"edgeUnbounded\":true" "no slip")
expect_not("${l19}" "dblTensLine" "no slip")
expect("${l19}" "\"dblStickHalfWidth\":7\\.427[89][0-9]*e-05" "no slip: the whole band sticks")
list(GET lines 20 l20)
expect("${l20}" "\"error\":\"member \\\\\"slip\\\\\" must be" "unknown slip option")
# A value no box of the window takes is refused with the member it names.
list(GET lines 21 l21)
expect("${l21}" "\"ok\":false" "negative tangential force")
expect("${l21}" "\"error\":\"member \\\\\"dblFtan\\\\\" must not be negative\"" "negative tangential force")
message(STATUS "calvoro-cli: all 22 lines as expected")
