# What a Linux desktop expects beside the program (menu entry, icons,
# AppStream data, manual pages, copyright) and the Debian package made by
# CPack from whatever `cmake --install` lays out.

set(SIMPV_PAQUET_SOURCE ${PROJECT_SOURCE_DIR}/data/paquet)
set(SIMPV_PAQUET_SORTIE ${PROJECT_BINARY_DIR}/paquet)
# The identifier of the menu entry and of the AppStream component.
set(SIMPV_IDENTIFIANT fr.simpv.simpv)

# The command-line companion, when its target exists.
set(SIMPV_AVEC_CALC OFF)
if(TARGET simpv-calc)
  set(SIMPV_AVEC_CALC ON)
endif()

# Manual pages, gzipped without name nor timestamp (as lintian wants them).
set(pages)
if(TARGET simpv)
  list(APPEND pages simpv.1)
endif()
if(SIMPV_AVEC_CALC)
  list(APPEND pages simpv-calc.1)
endif()
set(pages_gz)
foreach(page IN LISTS pages)
  # The project's version in the page's header.
  set(sortie ${SIMPV_PAQUET_SORTIE}/man/${page})
  configure_file(${PROJECT_SOURCE_DIR}/data/man/${page} ${sortie} @ONLY)
  add_custom_command(
    OUTPUT ${sortie}.gz
    COMMAND gzip -n -9 -k -f ${sortie}
    DEPENDS ${sortie}
    COMMENT "Manual page ${page}")
  list(APPEND pages_gz ${sortie}.gz)
endforeach()
add_custom_target(simpv_pages_manuel ALL DEPENDS ${pages_gz})
install(FILES ${pages_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(TARGET simpv)
  # The icon: drawn as SVG, rendered to the usual hicolor sizes when
  # rsvg-convert is there (scripts/package installs it and checks them).
  set(icone ${PROJECT_SOURCE_DIR}/data/pictures/simpv.svg)
  install(FILES ${icone} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  find_program(SIMPV_RSVG_CONVERT rsvg-convert)
  if(SIMPV_RSVG_CONVERT)
    set(icones)
    foreach(taille 16 32 48 64 128 256)
      set(dossier ${SIMPV_PAQUET_SORTIE}/icons/${taille}x${taille})
      add_custom_command(
        OUTPUT ${dossier}/simpv.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dossier}
        COMMAND ${SIMPV_RSVG_CONVERT} -w ${taille} -h ${taille} -o ${dossier}/simpv.png ${icone}
        DEPENDS ${icone})
      list(APPEND icones ${dossier}/simpv.png)
      install(FILES ${dossier}/simpv.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps)
    endforeach()
    add_custom_target(simpv_icones ALL DEPENDS ${icones})
  else()
    message(STATUS "rsvg-convert not found: only the SVG icon is installed")
  endif()

  install(FILES ${SIMPV_PAQUET_SOURCE}/${SIMPV_IDENTIFIANT}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The companion is named among the binaries only when it is built.
  if(SIMPV_AVEC_CALC)
    set(SIMPV_BINAIRE_CALC "<binary>simpv-calc</binary>")
  else()
    set(SIMPV_BINAIRE_CALC "")
  endif()
  configure_file(${SIMPV_PAQUET_SOURCE}/${SIMPV_IDENTIFIANT}.metainfo.xml.in
    ${SIMPV_PAQUET_SORTIE}/${SIMPV_IDENTIFIANT}.metainfo.xml @ONLY)
  install(FILES ${SIMPV_PAQUET_SORTIE}/${SIMPV_IDENTIFIANT}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# Debian wants the copyright and the changelog (gzipped) in the package's doc folder.
set(journal ${SIMPV_PAQUET_SOURCE}/changelog)
add_custom_command(
  OUTPUT ${SIMPV_PAQUET_SORTIE}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SIMPV_PAQUET_SORTIE}
  COMMAND ${CMAKE_COMMAND} -E copy ${journal} ${SIMPV_PAQUET_SORTIE}/changelog
  COMMAND gzip -n -9 -f ${SIMPV_PAQUET_SORTIE}/changelog
  DEPENDS ${journal})
add_custom_target(simpv_journal ALL DEPENDS ${SIMPV_PAQUET_SORTIE}/changelog.gz)
install(FILES ${SIMPV_PAQUET_SOURCE}/copyright ${SIMPV_PAQUET_SORTIE}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: simpv_<version>_amd64.deb, its dependencies from dpkg-shlibdeps.
set(SIMPV_MAINTENEUR "simpv maintainers <maintainers@users.noreply.c-seed-af84aef7.example>"
  CACHE STRING "Maintainer of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME simpv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${SIMPV_MAINTENEUR})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "electrical production of a fixed photovoltaic panel")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SIMPV_MAINTENEUR})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Control files 0644 whatever the umask (scripts/package sets 022 for the rest).
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "simpv simulates the electrical production of one fixed photovoltaic panel.
Given a site (latitude, longitude, time offset, daylight saving time), a
panel (azimuth, dip, surface, kind of cells) and a period (start, length,
increment), it works out the Sun's direction from a Keplerian orbit and the
Earth's rotation, the angle of incidence on the panel, the power at each
sample and the energy of the period.

Results come as a table, a curve, analemma coordinates and a printed report
with preview. The program speaks French and English; its settings are kept
in small .hdyn documents.")
include(CPack)
