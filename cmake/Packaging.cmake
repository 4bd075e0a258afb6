# Installation into the places a Linux desktop looks, and the Debian package.
include(GNUInstallDirs)

set(desktop ${PROJECT_SOURCE_DIR}/resources/desktop)

install(TARGETS kalto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${desktop}/${KALTO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/${KALTO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/kalto-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KALTO_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalto)
set(CPACK_PACKAGE_VENDOR "Tarnovelle")
set(CPACK_PACKAGE_CONTACT "Kalto developers <kalto@tarnovelle.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "euro converter for the twelve currencies the euro replaced")
set(CPACK_PACKAGE_DESCRIPTION
    "Kalto converts amounts between the euro and the twelve national currencies\n"
    "that the euro replaced, at their fixed rates, as you type.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KALTO_AUTHOR_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the window asks for, and Qt's display plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine, fonts-liberation2")
include(CPack)
