# Installing and packaging: the program folder (the executable beside its data files),
# the desktop entry, metainfo and icons on Linux, and CPack's .deb; on Windows the
# program folder's runtime and the Windows packages (cmake/WindowsProgramFolder.cmake).
# Installed as one program folder (the executable beside its data files). On Linux it
# goes under lib/vexora with a bin/vexora link to it, and the program finds its folder
# through the link; on Windows the prefix itself is the folder, as in Program Files.
include(GNUInstallDirs)
if(WIN32)
  set(VEXORA_INSTALL_DIR .)
else()
  set(VEXORA_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/vexora)
endif()
install(TARGETS vexora RUNTIME DESTINATION ${VEXORA_INSTALL_DIR})
vexora_data_install(${VEXORA_INSTALL_DIR})
# The page has no desktop entry, metainfo or icons to install.
if(UNIX AND NOT EMSCRIPTEN)
  # The desktop entry and metainfo, with the translations of their texts added from
  # the .ts files by gettext's msgfmt.
  find_program(VEXORA_MSGFMT msgfmt)
  find_program(VEXORA_MSGGREP msggrep)
  if(NOT VEXORA_LCONVERT)
    find_program(VEXORA_LCONVERT NAMES lconvert-qt6 lconvert HINTS /usr/lib/qt6/bin)
  endif()
  set(VEXORA_DESKTOP_ENTRY ${CMAKE_CURRENT_SOURCE_DIR}/packaging/org.tolvane.Vexora.desktop)
  set(VEXORA_METAINFO ${CMAKE_CURRENT_SOURCE_DIR}/packaging/org.tolvane.Vexora.metainfo.xml)
  # msgfmt learns which of the metainfo's texts are translatable (the release notes among
  # them) from AppStream's rules; without them it leaves some in English, silently.
  find_file(VEXORA_METAINFO_ITS metainfo.its PATHS /usr/share/gettext/its NO_DEFAULT_PATH)
  if(VEXORA_MSGFMT AND VEXORA_MSGGREP AND VEXORA_LCONVERT AND NOT VEXORA_METAINFO_ITS)
    message(FATAL_ERROR "AppStream's translation rules for msgfmt are missing "
                        "(/usr/share/gettext/its/metainfo.its; Debian: appstream)")
  endif()
  if(VEXORA_MSGFMT AND VEXORA_MSGGREP AND VEXORA_LCONVERT)
    set(translated)
    foreach(template_and_mode org.tolvane.Vexora.desktop:desktop org.tolvane.Vexora.metainfo.xml:xml)
      string(REPLACE ":" ";" template_and_mode ${template_and_mode})
      list(GET template_and_mode 0 file)
      list(GET template_and_mode 1 mode)
      add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file}
        COMMAND ${CMAKE_COMMAND} -DLCONVERT=${VEXORA_LCONVERT} -DMSGGREP=${VEXORA_MSGGREP}
                -DMSGFMT=${VEXORA_MSGFMT} "-DTS_FILES=${VEXORA_TS_FILES}"
                -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/packaging/${file} -DMODE=${mode}
                -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/packaging/${file}
                -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/packaging/${mode}-po
                -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/TranslatePackaging.cmake
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${file} ${VEXORA_TS_FILES}
                ${CMAKE_CURRENT_SOURCE_DIR}/cmake/TranslatePackaging.cmake
        VERBATIM)
      list(APPEND translated ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file})
    endforeach()
    add_custom_target(vexora_packaging ALL DEPENDS ${translated})
    list(GET translated 0 VEXORA_DESKTOP_ENTRY)
    list(GET translated 1 VEXORA_METAINFO)
  else()
    message(WARNING "msgfmt, msggrep or lconvert not found (Debian: gettext, qt6-l10n-tools): "
                    "the desktop entry and metainfo are installed in English only")
  endif()
  file(RELATIVE_PATH VEXORA_LINK_TARGET ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${VEXORA_INSTALL_DIR}/vexora)
  file(CREATE_LINK ${VEXORA_LINK_TARGET} ${CMAKE_CURRENT_BINARY_DIR}/generated/vexora SYMBOLIC)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/generated/vexora DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${VEXORA_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${VEXORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES packaging/vexora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME org.tolvane.Vexora.svg)
  foreach(size 16 32 48 64 128 256)
    install(FILES resources/pictures/vexora-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME org.tolvane.Vexora.png)
  endforeach()
endif()

set(CPACK_PACKAGE_NAME vexora)
set(CPACK_PACKAGE_VENDOR "${VEXORA_MAKER}")
set(CPACK_PACKAGE_CONTACT "${VEXORA_MAKER} <${VEXORA_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop tutor for the national flags of North America")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own texts (a window's system menu) in the languages the program speaks.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
if(WIN32)
  include(cmake/WindowsProgramFolder.cmake)
else()
  include(CPack)
endif()
