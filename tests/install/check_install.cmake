# Installs the build into a staging folder as /usr (as the Debian package does) and
# checks what a desktop and a user get from it.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()
set(usr ${STAGE}/usr)

set(expected
    bin/calvoro
    bin/calvoro-cli
    share/applications/${APP_ID}.desktop
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/mime/packages/${APP_ID}.xml
    share/metainfo/${APP_ID}.metainfo.xml
    share/man/man1/calvoro.1.gz
    share/man/man1/calvoro-cli.1.gz
    share/doc/calvoro/copyright
    share/doc/calvoro/changelog.gz)
# The Python module where Debian's interpreter looks for packaged modules.
if(PYTHON_MODULE)
    list(APPEND expected lib/python3/dist-packages/calvoro/__init__.py lib/python3/dist-packages/calvoro/py.typed)
    file(GLOB extension ${usr}/lib/python3/dist-packages/calvoro/_calvoro.*.so)
    if(NOT extension)
        message(FATAL_ERROR "the module's extension is not in /usr/lib/python3/dist-packages/calvoro")
    endif()
endif()
# The help where the installed program looks for it: relative to its own folder.
foreach(language English Nederlands)
    file(RELATIVE_PATH help_file ${usr} ${usr}/bin/${HELP_FROM_BIN}/${language}.html)
    list(APPEND expected ${help_file})
endforeach()
foreach(f IN LISTS expected)
    if(NOT EXISTS ${usr}/${f})
        message(FATAL_ERROR "not installed: /usr/${f}")
    endif()
endforeach()
foreach(program calvoro calvoro-cli)
    if(NOT IS_DIRECTORY ${usr}/bin OR NOT EXISTS ${usr}/bin/${program})
        message(FATAL_ERROR "no ${program} in /usr/bin")
    endif()
endforeach()
if(EXISTS ${usr}/bin/help)
    message(FATAL_ERROR "help files installed into bin/")
endif()

function(check_with tool)
    find_program(exe_${tool} ${tool})
    set(exe ${exe_${tool}})
    if(NOT exe)
        message(STATUS "${tool} not found: check skipped (scripts/setup.sh installs it)")
        return()
    endif()
    execute_process(COMMAND ${exe} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)(E|W): |error:|warning:")
        message(FATAL_ERROR "${tool} ${ARGN}:\n${out}")
    endif()
    message(STATUS "${tool}: valid")
endfunction()
check_with(desktop-file-validate ${usr}/share/applications/${APP_ID}.desktop)
# The manual pages as lintian reads them: no warning from man or groff.
foreach(program calvoro calvoro-cli)
    check_with(man --warnings -E UTF-8 -l -Tutf8 -Z ${usr}/share/man/man1/${program}.1.gz)
endforeach()
# The metainfo's release is the package's version, from the newest entry of CHANGELOG.md.
file(READ ${usr}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${PACKAGE_VERSION}\" date=\"${RELEASE_DATE}\"" OR
   NOT metainfo MATCHES "<project_license>MIT</project_license>")
    message(FATAL_ERROR "the metainfo has not release ${PACKAGE_VERSION} of ${RELEASE_DATE} under MIT:\n${metainfo}")
endif()
check_with(appstreamcli validate --no-net ${usr}/share/metainfo/${APP_ID}.metainfo.xml)

# The file type as the desktop reads it: the glob maps *.calvoro to the type.
find_program(update_mime update-mime-database)
if(update_mime)
    execute_process(COMMAND ${update_mime} ${usr}/share/mime
        OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
    file(READ ${usr}/share/mime/globs2 globs)
    if(NOT rc EQUAL 0 OR NOT globs MATCHES ":application/x-calvoro-case:\\*\\.calvoro\n" OR out MATCHES "[Ee]rror")
        message(FATAL_ERROR "the case-file type is not registered (${rc}):\n${out}\n${globs}")
    endif()
    message(STATUS "update-mime-database: *.calvoro is application/x-calvoro-case")
else()
    message(STATUS "update-mime-database not found: file type check skipped")
endif()

# No display at all: no X server, no Wayland, no platform chosen. The programs run
# directly (no "cmake -E env" between) so that a time-out stops the program itself.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
foreach(program calvoro calvoro-cli)
    if(program STREQUAL "calvoro")
        set(name Calvoro)
    else()
        set(name calvoro-cli)
    endif()
    execute_process(COMMAND ${usr}/bin/${program} --version
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
    if(NOT rc EQUAL 0 OR NOT out STREQUAL "${name} ${VERSION}\n")
        message(FATAL_ERROR "${program} --version: exit ${rc}, printed '${out}' '${err}', expected '${name} ${VERSION}'")
    endif()
    execute_process(COMMAND ${usr}/bin/${program} --help
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: ${program} .*--version")
        message(FATAL_ERROR "${program} --help: exit ${rc}, printed '${out}' '${err}'")
    endif()
endforeach()
message(STATUS "--version and --help answer without a display")

# The installed module imports with Debian's interpreter, from where it was installed.
if(PYTHON_MODULE AND EXISTS /usr/bin/python3)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${PYTHON_ENV} PYTHONPATH=${usr}/lib/python3/dist-packages PYTHONDONTWRITEBYTECODE=1
            /usr/bin/python3 -c "import calvoro; r = calvoro.point_contact(0.01, 0.01, 0.01, 0.01, 2e11, 0.3, 2e11, 0.3, 10.0); print(calvoro.__file__, r.valid)"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
    if(NOT rc EQUAL 0 OR NOT out STREQUAL "${usr}/lib/python3/dist-packages/calvoro/__init__.py True\n")
        message(FATAL_ERROR "the installed module: exit ${rc}, printed '${out}' '${err}'")
    endif()
    message(STATUS "the installed module imports from /usr/lib/python3/dist-packages")
endif()

# Started with a case file, the program must still be running when it is stopped after a
# few seconds: neither an exit nor a crash on the argument. Its files stay in the stage.
set(home ${STAGE}/home)
file(MAKE_DIRECTORY ${home})
file(WRITE ${home}/bearing.calvoro "")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{HOME} ${home})
set(ENV{XDG_CONFIG_HOME} ${home}/.config)
set(ENV{XDG_DATA_HOME} ${home}/.local/share)
set(ENV{XDG_CACHE_HOME} ${home}/.cache)
execute_process(COMMAND ${usr}/bin/calvoro ${home}/bearing.calvoro
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 5)
if(NOT rc MATCHES "timeout")
    message(FATAL_ERROR "calvoro with a case file ended early (${rc}):\n${out}\n${err}")
endif()
message(STATUS "calvoro starts with a case file argument")
