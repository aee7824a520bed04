# What `cmake --install` lays out, and the .deb built from it.

install(TARGETS linkmoji RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/linkmoji)

set(LINKMOJI_APP_ID "org.linkmoji.Linkmoji" CACHE STRING "AppStream component id of the game")
set(LINKMOJI_SCREENSHOT_URL "https://linkmoji.example/screenshots/main-mode.png" CACHE STRING
    "Web address where data/screenshots/main-mode.png is published (software centres fetch it from there)")
configure_file(${PROJECT_SOURCE_DIR}/data/linkmoji.metainfo.xml.in ${PROJECT_BINARY_DIR}/${LINKMOJI_APP_ID}.metainfo.xml @ONLY)

install(FILES ${PROJECT_SOURCE_DIR}/data/linkmoji.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${LINKMOJI_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48x48 128x128 192x192 256x256 512x512 scalable)
  set(file linkmoji.png)
  if(size STREQUAL "scalable")
    set(file linkmoji.svg)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${size}/${file}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()

set(man_page ${PROJECT_BINARY_DIR}/linkmoji.6)
add_custom_command(OUTPUT ${man_page}
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:linkmoji> -DOUTPUT=${man_page} -DVERSION=${PROJECT_VERSION}
          -P ${PROJECT_SOURCE_DIR}/cmake/man_page.cmake
  DEPENDS linkmoji ${PROJECT_SOURCE_DIR}/cmake/man_page.cmake
  COMMENT "Man page from --help"
  VERBATIM)
add_custom_target(linkmoji_man_page ALL DEPENDS ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME linkmoji)
set(CPACK_PACKAGE_VENDOR "The Linkmoji developers")
set(CPACK_PACKAGE_CONTACT "The Linkmoji developers <linkmoji@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual puzzle game: link the emoji that belong together")
set(CPACK_PACKAGE_DESCRIPTION
    "Draw a line from each emoji on the left to the one on the right that belongs with it. Portrait
game for the mouse or a touch screen, with a challenge mode, a sand-carving mode and a
dot-connecting mode.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the libraries the program links (SDL2 and its ttf, image and mixer
# libraries, Box2D, the C++ runtime; SQLite is linked in when its archive is there); the fonts are
# read at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-color-emoji, fonts-comfortaa")
include(CPack)
