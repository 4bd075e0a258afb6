# The newest entry of CHANGELOG.md, "## VERSION (YYYY-MM-DD)" and its
# bullets: KALTO_RELEASE_VERSION, KALTO_RELEASE_DATE, and the bullets as the
# Debian changelog writes them (KALTO_RELEASE_DEBIAN_NOTES, with the date
# as KALTO_RELEASE_DEBIAN_DATE) and as AppStream does
# (KALTO_RELEASE_APPSTREAM_NOTES).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
file(READ ${PROJECT_SOURCE_DIR}/CHANGELOG.md notes)
if(NOT notes MATCHES "\n## ([0-9.]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)\n\n([^#]*)")
  message(FATAL_ERROR "CHANGELOG.md has no entry headed \"## VERSION (YYYY-MM-DD)\"")
endif()
set(KALTO_RELEASE_VERSION ${CMAKE_MATCH_1})
set(KALTO_RELEASE_DATE ${CMAKE_MATCH_2})
string(STRIP "${CMAKE_MATCH_3}" bullets)
if(NOT KALTO_RELEASE_VERSION VERSION_EQUAL PROJECT_VERSION)
  message(WARNING "CHANGELOG.md's newest entry is ${KALTO_RELEASE_VERSION}, the project is ${PROJECT_VERSION}")
endif()

execute_process(COMMAND date -u -R -d "${KALTO_RELEASE_DATE} 12:00:00" OUTPUT_VARIABLE KALTO_RELEASE_DEBIAN_DATE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "(^|\n)- " "\\1  * " KALTO_RELEASE_DEBIAN_NOTES "${bullets}")
string(REGEX REPLACE "\n  ([^ *])" "\n    \\1" KALTO_RELEASE_DEBIAN_NOTES "${KALTO_RELEASE_DEBIAN_NOTES}")

string(REGEX REPLACE "\n  +" " " joined "${bullets}")
string(REPLACE "&" "&amp;" joined "${joined}")
string(REPLACE "<" "&lt;" joined "${joined}")
string(REGEX REPLACE "(^|\n)- ([^\n]*)" "\\1          <li>\\2</li>" KALTO_RELEASE_APPSTREAM_NOTES "${joined}")
