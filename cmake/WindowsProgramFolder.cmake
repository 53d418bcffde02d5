# The Windows program folder and its packages. Included from the top CMakeLists.txt
# when building for Windows; the folder is the install prefix itself, as under
# Program Files.
#
# Beside vexora.exe and its data files the folder holds what the program runs on and
# nothing more: the Qt libraries it links, the one platform plugin Windows needs, the
# Windows style, Qt's own texts in the program's languages, and the compiler's runtime
# libraries.

# The release DLL of an imported Qt target, whichever configuration the Qt kit names.
function(vexora_qt_location target out)
  foreach(property IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_RELWITHDEBINFO
                   IMPORTED_LOCATION_MINSIZEREL IMPORTED_LOCATION)
    get_target_property(location ${target} ${property})
    if(location)
      set(${out} ${location} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no library file for ${target}")
endfunction()

# The build tree gets the same, and what the tests need besides (Qt Test, the offscreen
# platform), so that its programs run where they are built.
set(copies)
function(vexora_runtime_file file folder installed)
  if(installed)
    install(FILES ${file} DESTINATION ${folder})
  endif()
  set(copies ${copies} COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/${folder}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${CMAKE_BINARY_DIR}/${folder}
      PARENT_SCOPE)
endfunction()

foreach(module Core Gui Widgets)
  vexora_qt_location(Qt6::${module} dll)
  vexora_runtime_file(${dll} . ON)
endforeach()
vexora_qt_location(Qt6::QWindowsIntegrationPlugin dll)
vexora_runtime_file(${dll} platforms ON)
# Qt 6.7 and later carry the Vista and Windows 11 styles in one plugin.
if(TARGET Qt6::QModernWindowsStylePlugin)
  vexora_qt_location(Qt6::QModernWindowsStylePlugin dll)
else()
  vexora_qt_location(Qt6::QWindowsVistaStylePlugin dll)
endif()
vexora_runtime_file(${dll} styles ON)
if(VEXORA_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  vexora_qt_location(Qt6::Test dll)
  vexora_runtime_file(${dll} . OFF)
  vexora_qt_location(Qt6::QOffscreenIntegrationPlugin dll)
  vexora_runtime_file(${dll} platforms OFF)
  # The offscreen platform draws with the fonts in <libraries>/fonts and has none under
  # wine; the build tree's qt.conf points it at the metric-compatible faces of the host.
  if(CMAKE_CROSSCOMPILING)
    file(GLOB host_fonts /usr/share/fonts/truetype/liberation/*.ttf)
    foreach(font IN LISTS host_fonts)
      vexora_runtime_file(${font} fonts OFF)
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/qt.conf "[Paths]\nPrefix=.\nLibraries=.\n")
  endif()
endif()

# Qt's own texts (a sub-window's system menu, its buttons' tips) in the languages the
# program speaks, from the distribution's Qt translations (Debian: qt6-translations-l10n;
# the files do not depend on the platform). The program finds them in translations\
# through the qt.conf beside it.
foreach(language IN LISTS VEXORA_LANGUAGES)
  find_file(VEXORA_QTBASE_${language} qtbase_${language}.qm
            HINTS /usr/share/qt6/translations ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}
            NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
  if(VEXORA_QTBASE_${language})
    vexora_runtime_file(${VEXORA_QTBASE_${language}} translations ON)
  else()
    message(FATAL_ERROR "qtbase_${language}.qm not found (Debian: qt6-translations-l10n); "
                        "give its path in VEXORA_QTBASE_${language}")
  endif()
endforeach()
# Qt looks for its folders relative to its prefix, which is the program folder here.
file(WRITE ${CMAKE_BINARY_DIR}/generated/qt.conf "[Paths]\nPrefix=.\n")
install(FILES ${CMAKE_BINARY_DIR}/generated/qt.conf DESTINATION .)

# The compiler's runtime, where the compiler itself says it is. MSVC's runtime is the
# system's own and is not carried.
if(MINGW)
  foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "the compiler does not know where ${runtime} is")
    endif()
    get_filename_component(path "${path}" REALPATH)
    vexora_runtime_file(${path} . ON)
  endforeach()
endif()

add_custom_target(vexora_runtime_files ALL ${copies}
  COMMENT "Copying the Qt and compiler runtime beside the programs")

# The installer's check that Vexora is not running (packaging/windows/RunningCheck.cpp):
# a DLL that Windows Installer loads from the package, so it carries its runtime inside.
add_library(vexora_running_check MODULE packaging/windows/RunningCheck.cpp)
set_target_properties(vexora_running_check PROPERTIES PREFIX "" OUTPUT_NAME RunningCheck
                                                      AUTOMOC OFF)
target_link_libraries(vexora_running_check PRIVATE vexora_running_mark msi)
if(MINGW)
  target_link_options(vexora_running_check PRIVATE -static)
endif()

# The packages, from one staging of the install rules (so that both hold the same
# files): the Windows Installer package for schools and deployment tools, and a zip of
# the program folder for machines without install rights. Signed when a certificate is
# given (tools/windows/sign.sh).
#   cmake --build <build> --target windows_packages
#   -> <build>/Vexora-<version>-win64.msi, <build>/Vexora-<version>-win64.zip
# VEXORA_PACKAGE_VERSION names another version for the packages alone (three numbers).
set(VEXORA_PACKAGE_VERSION ${PROJECT_VERSION} CACHE STRING "Version of the Windows packages")
# Their name, without .msi or .zip, in one place: tools/windows/build.sh reads it here.
set(VEXORA_PACKAGE_NAME Vexora-${VEXORA_PACKAGE_VERSION}-win64 CACHE INTERNAL
    "Name of the Windows packages")
find_program(VEXORA_WIXL wixl)
add_custom_target(windows_packages
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -DVERSION=${VEXORA_PACKAGE_VERSION} -DNAME=${VEXORA_PACKAGE_NAME}
          -DUPGRADE_CODE=${VEXORA_MSI_UPGRADE_CODE}
          -DWIXL=${VEXORA_WIXL}
          -DRUNNING_CHECK=$<TARGET_FILE:vexora_running_check>
          -P ${CMAKE_SOURCE_DIR}/cmake/WindowsPackages.cmake
  DEPENDS vexora vexora_runtime_files vexora_data_files vexora_running_check
  VERBATIM USES_TERMINAL)
