# The Windows program folder and its installer. Included from the top CMakeLists.txt
# when building for Windows; the folder is the install prefix itself, as under
# Program Files.
#
# Beside vexora.exe and its data files the folder holds what the program runs on and
# nothing more: the Qt libraries it links, the one platform plugin Windows needs, the
# Windows style, and the compiler's runtime libraries.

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
vexora_qt_location(Qt6::QWindowsVistaStylePlugin dll)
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

# The installer: Program Files\Vexora, a Start-menu shortcut with the program's icon, an
# uninstaller registered with Windows, and a silent mode (/S, NSIS's own). Also a portable
# zip of the same folder.
set(CPACK_GENERATOR NSIS ZIP)
# The program folder is the package's top: no /usr as in the Debian package.
set(CPACK_PACKAGING_INSTALL_PREFIX "")
set(CPACK_PACKAGE_FILE_NAME Vexora-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vexora)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vexora)
set(CPACK_PACKAGE_EXECUTABLES vexora Vexora)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Vexora)
set(CPACK_NSIS_DISPLAY_NAME Vexora)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_SOURCE_DIR}/resources/pictures/vexora.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_SOURCE_DIR}/resources/pictures/vexora.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME vexora.exe)
set(CPACK_NSIS_URL_INFO_ABOUT "https://www.tolvane.example/")
set(CPACK_NSIS_CONTACT "support@tolvane.example")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN vexora.exe)
# Our own copy of CMake's installer script, which adds only what that one lacks: a 64-bit
# Unicode installer, so that the Spanish and French picture names with accents survive
# and the program lands in the 64-bit Program Files.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/cmake/nsis)
set(CPACK_ZIP_COMPONENT_INSTALL OFF)
set(CPACK_STRIP_FILES ON)
