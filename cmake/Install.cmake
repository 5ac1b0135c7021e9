# Installing the game as a Linux desktop program: the executable in
# PREFIX/bin, its data in PREFIX/share/nonograms/Resources (the program looks
# there when no Resources folder stands beside it), and the desktop entry,
# icons and AppStream metainfo where desktops look for them. CPack makes a
# Debian package of the same install.
include(GNUInstallDirs)

set(KAD_APP_ID org.kadrin.Nonograms)
install(TARGETS nonograms RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Resources DESTINATION ${CMAKE_INSTALL_DATADIR}/nonograms)
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/${KAD_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# AppStream takes screenshots only as http(s) addresses, and the game has no
# host of its own: whoever publishes docs/screenshots gives that folder's
# address at configure time and the metainfo lists the pictures; without it
# the metainfo lists none rather than addresses nobody serves.
set(KAD_SCREENSHOT_URL "" CACHE STRING "http(s) address of a published copy of docs/screenshots, for the AppStream metainfo")
set(KAD_METAINFO_SCREENSHOTS "")
if(KAD_SCREENSHOT_URL)
  if(NOT KAD_SCREENSHOT_URL MATCHES "^https?://[^ <>&\"]+$")
    message(FATAL_ERROR "KAD_SCREENSHOT_URL must be an http or https address, not \"${KAD_SCREENSHOT_URL}\"")
  endif()
  string(REGEX REPLACE "/+$" "" base "${KAD_SCREENSHOT_URL}")
  set(names title packs play win shop)
  set(captions "The title screen" "The packs" "A level in play" "A solved level" "The shop")
  set(kind " type=\"default\"")
  string(APPEND KAD_METAINFO_SCREENSHOTS "  <screenshots>\n")
  foreach(name caption IN ZIP_LISTS names captions)
    string(APPEND KAD_METAINFO_SCREENSHOTS "    <screenshot${kind}>\n      <caption>${caption}</caption>\n"
           "      <image>${base}/${name}.png</image>\n    </screenshot>\n")
    set(kind "")
  endforeach()
  string(APPEND KAD_METAINFO_SCREENSHOTS "  </screenshots>\n")
endif()
configure_file(${CMAKE_SOURCE_DIR}/content/desktop/${KAD_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${KAD_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${KAD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are drawn by the build with the rest of the art.
foreach(size 16 32 48 128 256)
  install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Resources/data/share/gameplay/icon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${KAD_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nonograms)
set(CPACK_PACKAGE_VENDOR Kadrin)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture logic puzzles: reveal hidden pictures from the numbers beside the grid")
set(CPACK_PACKAGE_CONTACT "Kadrin <games@kadrin.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the program links decide its dependencies; the GL
# driver is loaded at run time, so it is named as well.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri | libgl1-nvidia-glvnd-glx | libgl1")
include(CPack)
