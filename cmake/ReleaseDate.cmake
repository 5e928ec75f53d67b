# COREDIALOGS_RELEASE_DATE: the date CHANGELOG.md gives the project version,
# shown on the man pages and in the package's change log. A version without
# its entry in CHANGELOG.md stops the configuration.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md release_heading
     REGEX "^## \\[${PROJECT_VERSION}\\] - [0-9]+-[0-9]+-[0-9]+$")
if(NOT release_heading)
  message(FATAL_ERROR "CHANGELOG.md has no heading \"## [${PROJECT_VERSION}] - YYYY-MM-DD\" for this version")
endif()
string(REGEX MATCH "[0-9]+-[0-9]+-[0-9]+$" COREDIALOGS_RELEASE_DATE "${release_heading}")
