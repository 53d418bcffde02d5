# The one place that says which languages Vexora speaks and which files make its data
# set. The copy beside the program, the install rules (and so the .deb, the Windows
# program folder and the MSI), the page's packed data, the program's own list of
# languages (a generated header) and the install checks (a generated plain list) all
# come from here. Adding a language or a data file touches this file and, for a
# language, its translation.

# English is the program's own text and its data set is data/ itself.
set(VEXORA_BASE_LANGUAGE en)
# Every other language: a translation (translations/vexora_<code>.ts) and a data set in
# data/<code>/.
set(VEXORA_LANGUAGES es fr)
# One language's data set: files, and folders of pictures copied whole.
set(VEXORA_DATA_FILES northamerica.txt flagdescriptions.txt)
set(VEXORA_DATA_FOLDERS Flags2 Flags6)

set(VEXORA_DATA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/data)

# A language's place relative to the program folder: "" for English, "<code>/" for
# each other language. (A CMake list cannot hold an empty first item, so the places
# are worked out from the languages each time.)
set(VEXORA_ALL_LANGUAGES ${VEXORA_BASE_LANGUAGE} ${VEXORA_LANGUAGES})
function(vexora_data_place language out)
  if(language STREQUAL VEXORA_BASE_LANGUAGE)
    set(${out} "" PARENT_SCOPE)
  else()
    set(${out} "${language}/" PARENT_SCOPE)
  endif()
endfunction()

# Every file of the data set, relative to the program folder, for the checks.
set(VEXORA_DATA_SET)
foreach(language IN LISTS VEXORA_ALL_LANGUAGES)
  vexora_data_place(${language} place)
  foreach(file IN LISTS VEXORA_DATA_FILES)
    list(APPEND VEXORA_DATA_SET ${place}${file})
  endforeach()
  foreach(folder IN LISTS VEXORA_DATA_FOLDERS)
    file(GLOB pictures CONFIGURE_DEPENDS RELATIVE ${VEXORA_DATA_DIR}
         ${VEXORA_DATA_DIR}/${place}${folder}/*)
    if(NOT pictures)
      message(FATAL_ERROR "data/${place}${folder} is empty or missing")
    endif()
    list(APPEND VEXORA_DATA_SET ${pictures})
  endforeach()
endforeach()
list(SORT VEXORA_DATA_SET)
foreach(file IN LISTS VEXORA_DATA_SET)
  if(NOT EXISTS ${VEXORA_DATA_DIR}/${file})
    message(FATAL_ERROR "data/${file} is missing")
  endif()
endforeach()

# The plain list: one path a line, relative to the program folder.
list(JOIN VEXORA_DATA_SET "\n" lines)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/data-set.txt CONTENT "${lines}\n")

# The program's languages, English first.
set(codes)
foreach(language IN LISTS VEXORA_ALL_LANGUAGES)
  string(APPEND codes "QStringLiteral(\"${language}\"), ")
endforeach()
string(REGEX REPLACE ", $" "" codes "${codes}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/data-layer/LanguageCodes.h
     CONTENT "#pragma once\n\n// Made by the build from cmake/DataSet.cmake.\n#include <QString>\n#include <QStringList>\n\ninline const QStringList kLanguages{${codes}};\ninline const QString kBaseLanguage = QStringLiteral(\"${VEXORA_BASE_LANGUAGE}\");\n"
     @ONLY)

# Copies the data set to `destination` (a folder, generator expressions allowed) as
# COMMAND arguments for add_custom_target or add_custom_command, in `out`.
function(vexora_data_copy_commands destination out)
  set(commands)
  foreach(language IN LISTS VEXORA_ALL_LANGUAGES)
  vexora_data_place(${language} place)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E make_directory ${destination}/${place})
    foreach(file IN LISTS VEXORA_DATA_FILES)
      list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different
           ${VEXORA_DATA_DIR}/${place}${file} ${destination}/${place}${file})
    endforeach()
    foreach(folder IN LISTS VEXORA_DATA_FOLDERS)
      list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_directory
           ${VEXORA_DATA_DIR}/${place}${folder} ${destination}/${place}${folder})
    endforeach()
  endforeach()
  set(${out} ${commands} PARENT_SCOPE)
endfunction()

# Installs the data set into `destination` under the install prefix.
function(vexora_data_install destination)
  foreach(language IN LISTS VEXORA_ALL_LANGUAGES)
  vexora_data_place(${language} place)
    foreach(file IN LISTS VEXORA_DATA_FILES)
      install(FILES ${VEXORA_DATA_DIR}/${place}${file} DESTINATION ${destination}/${place})
    endforeach()
    foreach(folder IN LISTS VEXORA_DATA_FOLDERS)
      install(DIRECTORY ${VEXORA_DATA_DIR}/${place}${folder} DESTINATION ${destination}/${place})
    endforeach()
  endforeach()
endfunction()
