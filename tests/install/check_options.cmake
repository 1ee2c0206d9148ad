# The window program's command line without a display: an unknown option is refused with the
# usage text and exit status 2 before any window system is needed; Qt's own options still pass.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
set(home ${WORK}/home)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${home})
set(ENV{HOME} ${home})
set(ENV{XDG_CONFIG_HOME} ${home}/.config)
set(ENV{XDG_DATA_HOME} ${home}/.local/share)
set(ENV{XDG_CACHE_HOME} ${home}/.cache)

# Each row: the arguments (separated by "|") and the option the message names.
set(refused
    "--bogus|--bogus"
    "-x|-x"
    "--platformx|--platformx"
    "-platform|offscreen|--no-such-thing|--no-such-thing"
    "--report|out.pdf|in.calvoro|--bogus|--bogus"
    "--version=1|--version=1")
foreach(row IN LISTS refused)
    string(REPLACE "|" ";" args "${row}")
    list(POP_BACK args named)
    execute_process(COMMAND ${PROGRAM} ${args}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 30)
    if(NOT rc EQUAL 2 OR NOT err MATCHES "unknown option ${named}" OR NOT err MATCHES "Usage: calvoro " OR
       NOT out STREQUAL "")
        message(FATAL_ERROR "calvoro ${args}: exit ${rc}, expected 2 with the usage text on stderr\n"
                            "stdout: '${out}'\nstderr: '${err}'")
    endif()
endforeach()
if(EXISTS ${home}/Documents)
    message(FATAL_ERROR "a refused start created ${home}/Documents")
endif()
message(STATUS "unknown options are refused with the usage text")

# Qt's options (with their values) and a case file are no unknown options: the program starts
# and is still running when stopped after a few seconds.
file(WRITE ${home}/bearing.calvoro "")
execute_process(COMMAND ${PROGRAM} -platform offscreen -reverse --style=fusion ${home}/bearing.calvoro
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 5)
if(NOT rc MATCHES "timeout")
    message(FATAL_ERROR "calvoro with Qt's options ended early (${rc}):\n${out}\n${err}")
endif()
# Started, it keeps its settings and material list in the data folder and creates no documents
# folder: that is made only when a file is written into it.
if(EXISTS ${home}/Documents)
    message(FATAL_ERROR "the program created ${home}/Documents at start")
endif()
message(STATUS "Qt's options pass; no documents folder is created at start")
