# The Windows packages from a built tree (the windows_packages target runs this):
# installs the program folder into <build>/packages/<name>, signs its
# programs and DLLs when a certificate is given, zips it, makes the MSI from it
# (cmake/WindowsMsi.cmake) and signs that.
cmake_minimum_required(VERSION 3.25)
foreach(var BUILD_DIR SOURCE_DIR VERSION NAME UPGRADE_CODE WIXL RUNNING_CHECK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WindowsPackages.cmake: ${var} not given")
  endif()
endforeach()
if(NOT WIXL)
  message(FATAL_ERROR "wixl not found (Debian: wixl); it makes the Windows Installer package")
endif()

set(name ${NAME})
set(packages ${BUILD_DIR}/packages)
set(folder ${packages}/${name})
file(REMOVE_RECURSE ${packages})
file(REMOVE ${BUILD_DIR}/${name}.msi ${BUILD_DIR}/${name}.zip)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ${quiet})
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " line)
    message(FATAL_ERROR "failed (${result}): ${line}")
  endif()
endfunction()

set(quiet OUTPUT_QUIET)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${folder} --strip)
set(quiet)

# Sign what runs: the program, every DLL it carries, the installer's own check.
file(COPY ${RUNNING_CHECK} DESTINATION ${packages})
get_filename_component(check_name ${RUNNING_CHECK} NAME)
file(GLOB_RECURSE binaries ${folder}/*.exe ${folder}/*.dll)
run(bash ${SOURCE_DIR}/tools/windows/sign.sh ${binaries} ${packages}/${check_name})

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${BUILD_DIR}/${name}.zip --format=zip ${name}
                WORKING_DIRECTORY ${packages} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "could not make ${name}.zip")
endif()

run(${CMAKE_COMMAND} -DWIXL=${WIXL} -DFOLDER=${folder} -DVERSION=${VERSION}
    -DUPGRADE_CODE=${UPGRADE_CODE}
    -DRUNNING_CHECK=${packages}/${check_name} -DSOURCE_DIR=${SOURCE_DIR}
    -DOUTPUT=${packages}/msi/${name}.msi -P ${SOURCE_DIR}/cmake/WindowsMsi.cmake)
file(RENAME ${packages}/msi/${name}.msi ${BUILD_DIR}/${name}.msi)
run(bash ${SOURCE_DIR}/tools/windows/sign.sh --quiet ${BUILD_DIR}/${name}.msi)
message(STATUS "made ${name}.msi and ${name}.zip")
