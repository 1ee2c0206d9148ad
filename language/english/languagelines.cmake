# Writes a language table (Latin-1 text, lines separated by CR LF) as a C++ array of UTF-8
# string literals, for the parts of the program that run without Qt.
#   cmake -DINPUT=<table> -DOUTPUT=<file.cpp> -DNAME=<array name> -P languagelines.cmake
# The output defines `const char* const <NAME>[]` and `const int <NAME>Count`.
# Only CR LF ends a line, as in the program's own reader; a final CR LF ends the last line.
foreach(v INPUT OUTPUT NAME)
    if(NOT DEFINED ${v})
        message(FATAL_ERROR "languagelines.cmake: ${v} not given")
    endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(REGEX MATCHALL ".." bytes "${hex}")

# The escape of one byte inside a string literal. Octal escapes, because a hexadecimal
# escape would swallow the digits of a following character.
function(escape_byte code out)
    math(EXPR hi "${code} / 64")
    math(EXPR mid "(${code} / 8) % 8")
    math(EXPR lo "${code} % 8")
    set(${out} "\\${hi}${mid}${lo}" PARENT_SCOPE)
endfunction()

set(body "")
set(line "")
set(count 0)
set(pending_cr FALSE)
foreach(byte IN LISTS bytes)
    if(pending_cr)
        set(pending_cr FALSE)
        if(byte STREQUAL "0a")
            string(APPEND body "    \"${line}\",\n")
            set(line "")
            math(EXPR count "${count} + 1")
            continue()
        endif()
        string(APPEND line "\\015")
    endif()
    if(byte STREQUAL "0d")
        set(pending_cr TRUE)
        continue()
    endif()
    math(EXPR code "0x${byte}")
    if(code GREATER_EQUAL 128)
        # Latin-1 is the first 256 code points: two UTF-8 bytes.
        math(EXPR lead "192 + ${code} / 64")
        math(EXPR trail "128 + ${code} % 64")
        escape_byte(${lead} e1)
        escape_byte(${trail} e2)
        string(APPEND line "${e1}${e2}")
    elseif(code LESS 32 OR code EQUAL 127 OR code EQUAL 34 OR code EQUAL 92 OR code EQUAL 63)
        # Control characters, the quote, the backslash and "?" (no trigraph can form).
        escape_byte(${code} e)
        string(APPEND line "${e}")
    else()
        string(ASCII ${code} ch)
        string(APPEND line "${ch}")
    endif()
endforeach()
if(pending_cr)
    string(APPEND line "\\015")
endif()
if(NOT line STREQUAL "")
    string(APPEND body "    \"${line}\",\n")
    math(EXPR count "${count} + 1")
endif()

get_filename_component(source "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp" "// Generated from ${source} by languagelines.cmake; do not edit.
namespace calvoro {
extern const char* const ${NAME}[];
extern const int ${NAME}Count;
const char* const ${NAME}[] = {
${body}    nullptr};
const int ${NAME}Count = ${count};
} // namespace calvoro
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
