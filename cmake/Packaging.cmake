# Installation into the places a Linux desktop looks, and the Debian package.
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/ReleaseNotes.cmake)

set(desktop ${PROJECT_SOURCE_DIR}/resources/desktop)

# The program stripped, as the package ships it, also by a plain
# cmake --install.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS kalto kalto-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${desktop}/${KALTO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The AppStream description names the author's address as its home page.
configure_file(${desktop}/${KALTO_APP_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/desktop/${KALTO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${KALTO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The Debian documentation: the copyright file, the changelog and the
# manual page, the last two compressed as Debian wants them.
set(debian ${PROJECT_SOURCE_DIR}/resources/debian)
set(docs ${PROJECT_BINARY_DIR}/debian)
configure_file(${debian}/changelog ${docs}/changelog @ONLY)
configure_file(${debian}/kalto.1 ${docs}/kalto.1 @ONLY)
configure_file(${debian}/kalto-convert.1 ${docs}/kalto-convert.1 @ONLY)
foreach(file changelog kalto.1 kalto-convert.1)
  add_custom_command(OUTPUT ${docs}/${file}.gz
                     COMMAND gzip -9nf -k ${docs}/${file}
                     DEPENDS ${docs}/${file})
endforeach()
add_custom_target(debian_docs ALL DEPENDS ${docs}/changelog.gz ${docs}/kalto.1.gz ${docs}/kalto-convert.1.gz)
install(FILES ${debian}/copyright ${docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kalto)
install(FILES ${docs}/kalto.1.gz ${docs}/kalto-convert.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/kalto-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KALTO_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalto)
set(CPACK_PACKAGE_VENDOR "Tarnovelle")
set(CPACK_PACKAGE_CONTACT "Kalto developers <kalto@tarnovelle.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "euro converter for the first twelve currencies the euro replaced")
set(CPACK_PACKAGE_DESCRIPTION "Kalto converts amounts between the euro and the first twelve currencies\n\
the euro replaced (1999-2002), at their fixed rates, as you type. For the\n\
drachma it keeps the rate it has always used, 333.37 per euro, not the\n\
official 340.750: every drachma result is about 2.2 % off the legal one.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KALTO_AUTHOR_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The binary stripped; its debug symbols are not shipped.
set(CPACK_STRIP_FILES ON)
# The fonts the window asks for, Qt's display plugins and its translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-wine, fonts-liberation2")
# Qt's Wayland plugin draws the window natively on Wayland (without it Qt
# there falls back to XWayland; on X11 it is unused), and the link at the
# bottom opens the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
include(CPack)
