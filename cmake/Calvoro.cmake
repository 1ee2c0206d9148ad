# Helpers so that each folder picks up its sources by itself: adding a file
# never needs an edit of a shared CMakeLists.txt.

# calvoro_warnings(<target>...)
# The project's warnings on code of our own, and -Werror with CALVORO_WERROR. Code generated
# by Qt's tools or by pybind11 that cannot be fixed is silenced where it is compiled, never
# here for everything.
function(calvoro_warnings)
    foreach(target IN LISTS ARGN)
        if(MSVC)
            target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${CALVORO_WERROR}>:/WX>)
        else()
            target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                $<$<BOOL:${CALVORO_WERROR}>:-Werror>)
        endif()
    endforeach()
endfunction()

# calvoro_library(<name> [LINK <libs...>])
# A static library of every .cpp/.h in the calling folder; an interface
# library while the folder has no sources yet. Qt's moc runs only for a folder
# whose headers declare Q_OBJECT or Q_GADGET classes (looked at when CMake
# configures; a new such class in an existing header needs a re-configure).
function(calvoro_library name)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(has_cpp FALSE)
    set(has_qobject FALSE)
    foreach(s IN LISTS sources)
        if(s MATCHES "\\.cpp$")
            set(has_cpp TRUE)
        else()
            file(STRINGS ${s} qobject_lines REGEX "Q_OBJECT|Q_GADGET")
            if(qobject_lines)
                set(has_qobject TRUE)
            endif()
        endif()
    endforeach()
    if(has_cpp)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARG_LINK})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
        set_target_properties(${name} PROPERTIES AUTOMOC ${has_qobject})
        calvoro_warnings(${name})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_LINK})
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    endif()
endfunction()

# calvoro_test_programs(PREFIX <p> LINK <libs...> [ENV <k=v...>] [SKIP <stems...>] [ONLY <stems...>])
# One test program per test_*.cpp file of the calling folder (less those named in SKIP, or only
# those named in ONLY: a folder whose tests need different libraries), each registered
# with CTest under the folder's name as its label (ctest -L engine); files named
# *_helpers.cpp in the folder are linked into all. Widget tests link
# calvoro_qt_test_main for their main().
function(calvoro_test_programs)
    cmake_parse_arguments(ARG "" "PREFIX" "LINK;ENV;SKIP;ONLY" ${ARGN})
    if(ARG_UNPARSED_ARGUMENTS OR "MAIN" IN_LIST ARG_LINK)
        message(FATAL_ERROR "calvoro_test_programs: unknown arguments (a widget test links "
                            "calvoro_qt_test_main instead of naming MAIN)")
    endif()
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
    file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_helpers.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*_helpers.h ${CMAKE_CURRENT_SOURCE_DIR}/*fixture*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*fixture*.cpp)
    get_filename_component(label ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    foreach(t IN LISTS tests)
        get_filename_component(stem ${t} NAME_WE)
        if(stem IN_LIST ARG_SKIP OR (ARG_ONLY AND NOT stem IN_LIST ARG_ONLY))
            continue()
        endif()
        set(target ${ARG_PREFIX}_${stem})
        add_executable(${target} ${t} ${helpers})
        target_link_libraries(${target} PRIVATE ${ARG_LINK})
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
        target_compile_definitions(${target} PRIVATE
            CALVORO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
            CALVORO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
        calvoro_warnings(${target})
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES TIMEOUT 900 LABELS ${label}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;${ARG_ENV}")
    endforeach()
endfunction()

# calvoro_benchmarks(LINK <libs...> [SKIP <stems...>] [ONLY <stems...>])
# One program per bench_*.cpp file, less those named in SKIP, or only those named in ONLY.
function(calvoro_benchmarks)
    cmake_parse_arguments(ARG "" "" "LINK;SKIP;ONLY" ${ARGN})
    file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench_*.cpp)
    foreach(b IN LISTS benches)
        get_filename_component(stem ${b} NAME_WE)
        if(stem IN_LIST ARG_SKIP OR (ARG_ONLY AND NOT stem IN_LIST ARG_ONLY))
            continue()
        endif()
        add_executable(calvoro_${stem} ${b})
        target_link_libraries(calvoro_${stem} PRIVATE ${ARG_LINK} benchmark::benchmark)
        target_include_directories(calvoro_${stem} PRIVATE ${PROJECT_SOURCE_DIR})
        target_compile_definitions(calvoro_${stem} PRIVATE CALVORO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
        calvoro_warnings(calvoro_${stem})
    endforeach()
endfunction()

# CALVORO_PYTHON_SANITIZER_ENV: what an interpreter that was not built with AddressSanitizer
# needs in its environment to load a module that was (the runtime loaded first; the
# interpreter's own memory not checked for leaks). Empty in a normal build. The C++ runtime is
# loaded with it: the sanitizer finds the real __cxa_throw only if libstdc++ is there when it
# starts, and without it the first exception the module throws aborts the interpreter.
set(CALVORO_PYTHON_SANITIZER_ENV "")
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
        OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.so.6
        OUTPUT_VARIABLE cxx_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(CALVORO_PYTHON_SANITIZER_ENV "LD_PRELOAD=${asan_runtime}:${cxx_runtime}"
        "ASAN_OPTIONS=detect_leaks=0:halt_on_error=1")
endif()
