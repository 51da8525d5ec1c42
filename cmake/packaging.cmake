# What a user's machine gets, and the Debian package CPack makes of it (scripts/package builds it from the
# release preset). The programs live with their resources in one folder under libexec, since each finds
# the models, music and icon beside itself; the commands users type are links to them in bin.
set(LUMORA_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/lumora3d)
set(LUMORA_PROGRAMS lumora3d lumora3d-browser lumora3d-cmd)
install(TARGETS ${LUMORA_PROGRAMS} RUNTIME DESTINATION ${LUMORA_PROGRAM_DIR})
install(DIRECTORY resources/ DESTINATION ${LUMORA_PROGRAM_DIR})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/command-links)
foreach(program IN LISTS LUMORA_PROGRAMS)
  file(CREATE_LINK ../${LUMORA_PROGRAM_DIR}/${program} ${CMAKE_BINARY_DIR}/command-links/${program} SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/command-links/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/lumora3d.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icons/lumora3d.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES resources/icons/lumora3d.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# Debian wants the changelog compressed without a time stamp, and its newest entry to be this version.
file(STRINGS packaging/changelog LUMORA_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT LUMORA_CHANGELOG_TOP MATCHES "^lumora3d \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with \"${LUMORA_CHANGELOG_TOP}\": "
                      "add an entry for version ${PROJECT_VERSION} at its top")
endif()
set(LUMORA_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${LUMORA_CHANGELOG_GZ}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${LUMORA_CHANGELOG_GZ}
  DEPENDS packaging/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(lumora_changelog ALL DEPENDS ${LUMORA_CHANGELOG_GZ})
install(FILES packaging/copyright ${LUMORA_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumora3d)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora3d)
set(CPACK_PACKAGE_VENDOR "Lumora3D developers")
set(CPACK_PACKAGE_CONTACT "Lumora3D developers <dev@lumora3d.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "collectible 3D figures in a display case on the desktop")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Lumora3D shows collectible 3D figures (glTF 2.0 binary models) in a small
transparent, borderless display case that stays above the other windows on
the desktop, steered from an ordinary control panel.
.
It offers a catalogue of figures (some built in, the rest downloaded from the
official asset host and verified by size and SHA-256), single figures and
multi-figure showcases with bases, backdrops and ambient effects, import of
the user's own GLB files and figure packages, background music and tutorials.
.
Besides the desktop program the package holds lumora3d-browser, which serves
the same control panel and display case to a web browser, and lumora3d-cmd,
which calls the program's commands from a terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lumora3d.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not say: the fonts for Chinese text and emoji, and GStreamer's parts that play
# the MP3 music (as scripts/lib.sh installs them for running the program); the ALSA sink only matters
# on a system without a sound server.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-noto-cjk, fonts-noto-color-emoji, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS gstreamer1.0-alsa)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Folders as Debian has them (rwxr-xr-x), whatever the building user's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
