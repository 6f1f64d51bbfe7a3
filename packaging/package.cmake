# The Debian package: `cpack -G DEB` in the build folder writes
# glyphwise_<version>_<arch>.deb with everything `cmake --install` installs.

set(GLYPHWISE_MAINTAINER "Glyphwise Tools developers <maintainers@glyphwise.example>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")

# Debian wants a copyright file and a compressed changelog in the package's
# documentation folder.
set(glyphwise_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/glyphwise)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in packaging/changelog @ONLY)
add_custom_command(
  OUTPUT packaging/changelog.gz
  COMMAND gzip -9nc changelog > changelog.gz
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(glyphwise-changelog ALL DEPENDS packaging/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${glyphwise_doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphwise)
set(CPACK_PACKAGE_CONTACT "${GLYPHWISE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop application for transforming plain text: 68 operations in nine
categories (line editing, statistics, cleaning, encodings and number bases,
line numbering, sorting and filtering, case and data formats, generators,
special tools). The command glyphwise-cli runs the same operations as a
Unix filter.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries found in the binaries: Qt's Wayland platform plugin,
# loaded at run time, so that the window runs natively on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-wayland)
# The sidebar's icons are emoji; the toolkit's translations put the standard
# dialogs into the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
# Debian's policy: no copies of libraries inside a package's binaries.
if(GLYPHWISE_STATIC_CLI)
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/refuse_static.cmake)
endif()
include(CPack)
