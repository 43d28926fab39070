# Installation: the programs, the installed data the game gives a new player's
# data folder, the desktop entry, icons, AppStream metadata, manual pages and
# licence notes; and the Debian package built from them by CPack.
#
# Everything the installation holds is first laid out in the build folder
# under share/ with the installed layout, so scripts/play.sh can give a data
# folder its files from there exactly as the installed game does.
include(GNUInstallDirs)

# The reverse-DNS id names the desktop entry, the metainfo and the icons.
set(BN_APP_ID io.github.bn4400.BN4400)
set(BN_RELEASE_DATE 2026-12-13)
set(BN_LICENSE MIT)
set(BN_HOMEPAGE https://bn4400.github.io/)
set(BN_BUGTRACKER https://github.com/bn4400/bn4400/issues)
set(BN_MAINTAINER "The Bruiser Nation 4400 developers <maintainers@bn4400.invalid>")
# The desktop entry finds the game on the PATH; a package that knows where the
# program goes may name it in full.
set(BN_DESKTOP_EXEC bn4400 CACHE STRING "The program the desktop entry starts")

set(BN_SHARE ${CMAKE_BINARY_DIR}/share)

# The installed data: the graphics back-end files (our own one-line stamps)
# and the starter rosters.
file(CONFIGURE OUTPUT ${BN_SHARE}/bn4400/GRAPH.TPU CONTENT "BN4400 graphics unit stamp\n")
file(CONFIGURE OUTPUT ${BN_SHARE}/bn4400/EGAVGA.BGI CONTENT "BN4400 graphics driver stamp\n")
foreach(csv ECW WWF WCW FED champions)
  configure_file(${PROJECT_SOURCE_DIR}/rosters/${csv}.csv ${BN_SHARE}/bn4400/rosters/${csv}.csv COPYONLY)
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/bn4400.desktop.in ${BN_SHARE}/applications/${BN_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/metainfo.xml.in ${BN_SHARE}/metainfo/${BN_APP_ID}.metainfo.xml @ONLY)
foreach(page bn4400 bnroster)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${page}.6.in ${BN_SHARE}/man/man6/${page}.6 @ONLY)
endforeach()

# The icons, drawn by our own tool from the logo letters.
set(BN_ICON_SIZES 16 32 48 64 128 256)
set(BN_ICONS ${BN_SHARE}/icons/hicolor/scalable/apps/${BN_APP_ID}.svg)
foreach(size ${BN_ICON_SIZES})
  list(APPEND BN_ICONS ${BN_SHARE}/icons/hicolor/${size}x${size}/apps/${BN_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${BN_ICONS}
  COMMAND bnicons ${BN_SHARE}/icons/hicolor ${BN_APP_ID}
  DEPENDS bnicons
  COMMENT "Drawing the icons")
add_custom_target(bn_icons ALL DEPENDS ${BN_ICONS})

install(TARGETS bn4400 bnroster RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${BN_SHARE}/bn4400 DESTINATION ${CMAKE_INSTALL_DATADIR})
install(FILES ${BN_SHARE}/applications/${BN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BN_SHARE}/metainfo/${BN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${BN_SHARE}/icons DESTINATION ${CMAKE_INSTALL_DATADIR})
install(FILES ${BN_SHARE}/man/man6/bn4400.6 ${BN_SHARE}/man/man6/bnroster.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_CURRENT_LIST_DIR}/changelog
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# A Debian package keeps its manual pages and changelog compressed and its
# programs stripped as Debian's own tools strip them (CPack sets
# BN_DEBIAN_PACKAGE for the installation it packs).
install(CODE "set(BN_STRIP \"${CMAKE_STRIP}\")\nset(BN_BINDIR \"${CMAKE_INSTALL_BINDIR}\")")
install(CODE [[
  if(BN_DEBIAN_PACKAGE)
    set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    foreach(program bn4400 bnroster)
      execute_process(COMMAND "${BN_STRIP}" --remove-section=.comment --remove-section=.note
                      "${root}/${BN_BINDIR}/${program}" RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "cannot strip ${root}/${BN_BINDIR}/${program}")
      endif()
    endforeach()
    foreach(file share/man/man6/bn4400.6 share/man/man6/bnroster.6 share/doc/bn4400/changelog)
      execute_process(COMMAND gzip -9nf "${root}/${file}" RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "cannot compress ${root}/${file}")
      endif()
    endforeach()
  endif()
]])

set(CPACK_PACKAGE_NAME bn4400)
set(CPACK_PACKAGE_VENDOR "The Bruiser Nation 4400 developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "management game about running a wrestling promotion")
set(CPACK_PACKAGE_DESCRIPTION [=[
Bruiser Nation 4400 is a single-player management game about running a
professional-wrestling promotion in the year 2000: book cards, watch
text-commentary matches, and run the company's money, roster and storylines
month by month, on a 640x480, 16-colour screen driven by the mouse.

The package holds the game, the roster tool that turns rosters into CSV for
a spreadsheet and back, and four starter promotions of invented wrestlers
that a new player's data folder is given on the first start.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_CUSTOM_INSTALL_VARIABLES BN_DEBIAN_PACKAGE=ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BN_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_GENERATOR DEB)
include(CPack)
