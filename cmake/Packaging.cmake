# The Debian package: `cpack -G DEB` in the build folder writes
# coredialogs_<version>_<arch>.deb with everything install() puts under /usr.
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "parameter dialogs for memory cores of a logic design flow")
set(CPACK_STRIP_FILES ON)

set(COREDIALOGS_MAINTAINER "coredialogs developers <coredialogs@users.noreply.invalid>"
    CACHE STRING "The package's maintainer, as \"Name <address>\"")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${COREDIALOGS_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Four small desktop dialogs that a programmable-logic design tool starts to ask
for the parameters of one memory core and hand them back in coreargs.dat:
brelt (Registered ROM), twinox (Dual Port Synchronous RAM), clavo
(Synchronous RAM) and quenta (Synchronous FIFO). Each also runs without a
window in batch mode, for scripts and machines without a display.")

# Debian's own files in the documentation folder, made from the ones above:
# the change log of this native package, one entry that points to
# CHANGELOG.md, and the copyright file in its machine-readable form.
set(debian_doc ${PROJECT_BINARY_DIR}/debian-doc)
execute_process(COMMAND date -R -u -d "${COREDIALOGS_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE release_time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(CONFIGURE OUTPUT ${debian_doc}/changelog CONTENT
"${PROJECT_NAME} (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}; CHANGELOG.md lists the changes.

 -- ${COREDIALOGS_MAINTAINER}  ${release_time}
")
coredialogs_compressed(debian_changelog ${debian_doc}/changelog)

file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$" license_parts "${license}")
string(REPLACE "\n\n" "\n.\n" license_body "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " license_body "${license_body}")
file(CONFIGURE OUTPUT ${debian_doc}/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}

Files: *
Copyright: ${CMAKE_MATCH_1}
License: Expat
 ${license_body}
")

install(FILES ${debian_doc}/changelog.gz ${debian_doc}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
