# Translations: the Spanish and French .ts files compiled into the windows library, with
# lupdate fed from the layers' own source lists, for the languages of cmake/DataSet.cmake.
# Sets VEXORA_TS_FILES,
# VEXORA_TR_SOURCES, VEXORA_LUPDATE_OPTIONS and the tool variables the tests and the
# packaging use (VEXORA_LUPDATE, VEXORA_LRELEASE, VEXORA_LCONVERT).
# The translations, compiled into the windows library. English is the source text and
# has none.
set(VEXORA_TS_FILES)
foreach(language IN LISTS VEXORA_LANGUAGES)
  list(APPEND VEXORA_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/vexora_${language}.ts)
endforeach()
# What lupdate reads: the C++ sources of the layers, as the targets list them, and
# the packaging texts.
set(VEXORA_TR_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/texts.cpp)
foreach(layer vexora_data vexora_ui vexora_exercises vexora_info vexora_app)
  get_target_property(sources ${layer} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  list(APPEND VEXORA_TR_SOURCES ${sources})
endforeach()
list(SORT VEXORA_TR_SOURCES)
# No line numbers, so the files change only when a text does; nothing obsolete is kept.
set(VEXORA_LUPDATE_OPTIONS -no-obsolete -locations none)

find_package(Qt6 QUIET OPTIONAL_COMPONENTS LinguistTools)
if(TARGET Qt6::lrelease)
  qt_add_lupdate(vexora_app TS_FILES ${VEXORA_TS_FILES} SOURCES ${VEXORA_TR_SOURCES}
                 INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}/src
                 OPTIONS ${VEXORA_LUPDATE_OPTIONS})
  qt_add_lrelease(vexora_app TS_FILES ${VEXORA_TS_FILES} QM_FILES_OUTPUT_VARIABLE VEXORA_QM_FILES
                  OPTIONS -silent)
  set(VEXORA_LUPDATE $<TARGET_FILE:Qt6::lupdate>)
  set(VEXORA_LRELEASE $<TARGET_FILE:Qt6::lrelease>)
  set(VEXORA_LCONVERT $<TARGET_FILE:Qt6::lconvert>)
else()
  # A cross build against a Qt without the Linguist tools: the build machine's own
  # lrelease (Debian's qt6-l10n-tools) compiles the translations.
  set(hints /usr/lib/qt6/bin)
  if(QT_HOST_PATH)
    list(PREPEND hints ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/bin)
  endif()
  find_program(VEXORA_LRELEASE_PROGRAM NAMES lrelease-qt6 lrelease HINTS ${hints}
               NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(VEXORA_LRELEASE ${VEXORA_LRELEASE_PROGRAM})
  find_program(VEXORA_LUPDATE NAMES lupdate-qt6 lupdate HINTS ${hints} NO_CMAKE_FIND_ROOT_PATH)
  set(VEXORA_QM_FILES)
  foreach(ts IN LISTS VEXORA_TS_FILES)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/${name}.qm)
    add_custom_command(OUTPUT ${qm} COMMAND ${VEXORA_LRELEASE} -silent ${ts} -qm ${qm}
                       DEPENDS ${ts} VERBATIM)
    list(APPEND VEXORA_QM_FILES ${qm})
  endforeach()
endif()
qt_add_resources(vexora_app vexora_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                 FILES ${VEXORA_QM_FILES})
