# The one place that says which languages Vexora speaks and which files make its data
# set. The copy beside the program, the install rules (and so the .deb, the Windows
# program folder and the MSI), the page's packed data and its texts, the program's own
# list of languages (a generated header) and the install checks (a generated plain list)
# all come from here; so do the scripts' lists of languages, through
#   cmake -P cmake/DataSet.cmake      the languages, English first, one a line
# Adding a data file touches this file. Adding a language touches it and adds the
# language's own files, which the build looks for by its code and names when one is
# missing (README, "How to add a language"):
#   translations/vexora_<code>.ts     the program's texts (none for English)
#   data/<code>/                      its data set (English: data/ itself), with the
#                                     descriptions and countries.txt, the names the
#                                     flag maker (tools/make-flags.sh) writes it from
#   resources/wasm/texts/<code>.json  the browser page's own texts

# English is the program's own text and its data set is data/ itself.
set(VEXORA_BASE_LANGUAGE en)
# Every other language.
set(VEXORA_LANGUAGES es fr)
set(VEXORA_ALL_LANGUAGES ${VEXORA_BASE_LANGUAGE} ${VEXORA_LANGUAGES})
# Run as a script (cmake -P), it only tells the languages.
if(CMAKE_SCRIPT_MODE_FILE)
  list(JOIN VEXORA_ALL_LANGUAGES "\n" lines)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${lines}")
  return()
endif()

# One language's data set: files, and folders of pictures copied whole.
set(VEXORA_DATA_FILES northamerica.txt flagdescriptions.txt)
set(VEXORA_DATA_FOLDERS Flags2 Flags6)

set(VEXORA_DATA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/data)

# A language's place relative to the program folder: "" for English, "<code>/" for
# each other language. (A CMake list cannot hold an empty first item, so the places
# are worked out from the languages each time.)
function(vexora_data_place language out)
  if(language STREQUAL VEXORA_BASE_LANGUAGE)
    set(${out} "" PARENT_SCOPE)
  else()
    set(${out} "${language}/" PARENT_SCOPE)
  endif()
endfunction()

# Each language's own files besides its data set (checked below).
set(VEXORA_PAGE_TEXTS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/resources/wasm/texts)
foreach(language IN LISTS VEXORA_ALL_LANGUAGES)
  vexora_data_place(${language} place)
  set(needed data/${place}countries.txt resources/wasm/texts/${language}.json)
  if(NOT language STREQUAL VEXORA_BASE_LANGUAGE)
    list(APPEND needed translations/vexora_${language}.ts)
  endif()
  foreach(file IN LISTS needed)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      message(FATAL_ERROR "${file} is missing: the language ${language} of cmake/DataSet.cmake "
                          "needs it (README, \"How to add a language\")")
    endif()
  endforeach()
endforeach()

# The page's texts, one object of texts per language, each with English's keys:
# build/page-texts.json, {"<code>": {...}, ...}, which the page's script carries.
function(vexora_page_text_keys language json out)
  string(JSON count ERROR_VARIABLE error LENGTH "${json}")
  if(error)
    message(FATAL_ERROR "resources/wasm/texts/${language}.json is not a JSON object: ${error}")
  endif()
  set(keys)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON key MEMBER "${json}" ${index})
      string(JSON type TYPE "${json}" ${key})
      if(NOT type STREQUAL STRING)
        message(FATAL_ERROR "resources/wasm/texts/${language}.json: \"${key}\" is no text")
      endif()
      list(APPEND keys ${key})
    endforeach()
  endif()
  list(SORT keys)
  set(${out} "${keys}" PARENT_SCOPE)
endfunction()
set(page_texts "{}")
foreach(language IN LISTS VEXORA_ALL_LANGUAGES)
  set(file ${VEXORA_PAGE_TEXTS_DIR}/${language}.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} json)
  vexora_page_text_keys(${language} "${json}" keys)
  if(language STREQUAL VEXORA_BASE_LANGUAGE)
    set(base_keys "${keys}")
  elseif(NOT keys STREQUAL base_keys)
    set(missing)
    foreach(key IN LISTS base_keys)
      if(NOT key IN_LIST keys)
        list(APPEND missing ${key})
      endif()
    endforeach()
    message(FATAL_ERROR "resources/wasm/texts/${language}.json lacks \"${missing}\" or has "
                        "texts that resources/wasm/texts/${VEXORA_BASE_LANGUAGE}.json has not: "
                        "\"${keys}\", where English has \"${base_keys}\"")
  endif()
  string(JSON page_texts SET "${page_texts}" ${language} "${json}")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/page-texts.json CONTENT "${page_texts}\n")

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
