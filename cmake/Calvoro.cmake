# Helpers so that each folder picks up its sources by itself: adding a file
# never needs an edit of a shared CMakeLists.txt.

# calvoro_library(<name> [LINK <libs...>])
# A static library of every .cpp/.h in the calling folder; an interface
# library while the folder has no sources yet.
function(calvoro_library name)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(has_cpp FALSE)
    foreach(s IN LISTS sources)
        if(s MATCHES "\\.cpp$")
            set(has_cpp TRUE)
        endif()
    endforeach()
    if(has_cpp)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARG_LINK})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_LINK})
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    endif()
endfunction()

# calvoro_test_programs(PREFIX <p> LINK <libs...> [MAIN <file>] [ENV <k=v...>])
# One test program per test_*.cpp file of the calling folder, each registered
# with CTest; files named *_helpers.cpp in the folder are linked into all.
function(calvoro_test_programs)
    cmake_parse_arguments(ARG "" "PREFIX;MAIN" "LINK;ENV" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
    file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_helpers.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*_helpers.h ${CMAKE_CURRENT_SOURCE_DIR}/*fixture*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*fixture*.cpp)
    foreach(t IN LISTS tests)
        get_filename_component(stem ${t} NAME_WE)
        set(target ${ARG_PREFIX}_${stem})
        add_executable(${target} ${t} ${helpers} ${ARG_MAIN})
        target_link_libraries(${target} PRIVATE ${ARG_LINK})
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
        target_compile_definitions(${target} PRIVATE
            CALVORO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
            CALVORO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
            CALVORO_REFERENCE_DIR="${PROJECT_SOURCE_DIR}/../shared/reference")
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES TIMEOUT 900
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;${ARG_ENV}")
    endforeach()
endfunction()

# calvoro_benchmarks(LINK <libs...>): one program per bench_*.cpp file.
function(calvoro_benchmarks)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench_*.cpp)
    foreach(b IN LISTS benches)
        get_filename_component(stem ${b} NAME_WE)
        add_executable(calvoro_${stem} ${b})
        target_link_libraries(calvoro_${stem} PRIVATE ${ARG_LINK} benchmark::benchmark)
        target_include_directories(calvoro_${stem} PRIVATE ${PROJECT_SOURCE_DIR})
        target_compile_definitions(calvoro_${stem} PRIVATE CALVORO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    endforeach()
endfunction()
