# The newest entry of CHANGELOG.md: its heading "## 1.2.3 beta - YYYY-MM-DD" gives the version
# (number and an optional word for a pre-release) and the release date, its "- " lines the notes.
# Read before project(), so that the program, the package and the metainfo have one source.
#   CALVORO_CHANGELOG_VERSION  1.2.3
#   CALVORO_VERSION_COMMENTS   beta (empty for a release)
#   CALVORO_RELEASE_DATE       YYYY-MM-DD
#   CALVORO_RELEASE_NOTES      the notes, one list item each, continuation lines joined
set(changelog_file ${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog_file})
file(READ ${changelog_file} changelog_text)
string(FIND "${changelog_text}" "\n## " entry_start)
if(entry_start LESS 0)
    message(FATAL_ERROR "CHANGELOG.md has no entry (a line \"## 1.2.3 - YYYY-MM-DD\")")
endif()
math(EXPR entry_start "${entry_start} + 4")
string(SUBSTRING "${changelog_text}" ${entry_start} -1 changelog_entry)
string(FIND "${changelog_entry}" "\n## " entry_end)
if(entry_end GREATER_EQUAL 0)
    string(SUBSTRING "${changelog_entry}" 0 ${entry_end} changelog_entry)
endif()
string(FIND "${changelog_entry}" "\n" heading_end)
string(SUBSTRING "${changelog_entry}" 0 ${heading_end} changelog_heading)
set(date_pattern "[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]")
if(NOT changelog_heading MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+)( ([A-Za-z][A-Za-z0-9]*))? - (${date_pattern})$")
    message(FATAL_ERROR "The newest entry of CHANGELOG.md must begin \"## 1.2.3 - YYYY-MM-DD\" "
                        "or \"## 1.2.3 beta - YYYY-MM-DD\", not \"## ${changelog_heading}\"")
endif()
set(CALVORO_CHANGELOG_VERSION ${CMAKE_MATCH_1})
set(CALVORO_VERSION_COMMENTS "${CMAKE_MATCH_3}")
set(CALVORO_RELEASE_DATE ${CMAKE_MATCH_4})

# The notes: a "- " line and the indented lines below it make one note. A ";" would split the
# CMake list, so it travels as a placeholder that the users of the notes turn back.
string(REPLACE ";" "<semicolon>" changelog_entry "${changelog_entry}")
string(REGEX REPLACE "\n[ \t]+" " " changelog_entry "${changelog_entry}")
string(REPLACE "\n" ";" changelog_lines "${changelog_entry}")
set(CALVORO_RELEASE_NOTES "")
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^- (.+)$")
        list(APPEND CALVORO_RELEASE_NOTES "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(NOT CALVORO_RELEASE_NOTES)
    message(FATAL_ERROR "The newest entry of CHANGELOG.md has no notes (lines starting with \"- \")")
endif()
