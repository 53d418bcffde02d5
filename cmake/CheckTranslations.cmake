# The translations are complete and up to date: no unfinished, obsolete or vanished
# entry in any .ts file, lrelease finds every text translated, and lupdate run over
# the sources again would change nothing (else: cmake --build <dir> --target
# update_translations, translate what is new, commit).
#   cmake -DLUPDATE=... -DLRELEASE=... -DOPTIONS="..." -DSOURCES_LIST=file.lst
#         -DTS_DIR=dir -DWORK_DIR=dir -P this
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(GLOB ts_files "${TS_DIR}/*.ts")
if(NOT ts_files)
  message(FATAL_ERROR "no .ts files in ${TS_DIR}")
endif()

set(failures "")
set(copies "")
foreach(ts IN LISTS ts_files)
  get_filename_component(name "${ts}" NAME)
  file(READ "${ts}" text)
  string(REGEX MATCHALL "type=\"(unfinished|obsolete|vanished)\"" marks "${text}")
  list(LENGTH marks count)
  if(count GREATER 0)
    string(APPEND failures "${name}: ${count} entries marked unfinished, obsolete or vanished\n")
  endif()

  execute_process(COMMAND "${LRELEASE}" "${ts}" -qm "${WORK_DIR}/${name}.qm"
                  OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT report MATCHES "finished and 0 unfinished"
     OR report MATCHES "untranslated")
    string(APPEND failures "${name}: lrelease reports:\n${report}\n")
  endif()

  file(COPY "${ts}" DESTINATION "${WORK_DIR}/lupdate")
  list(APPEND copies "${WORK_DIR}/lupdate/${name}")
endforeach()

separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND "${LUPDATE}" ${options} "@${SOURCES_LIST}" -ts ${copies}
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  string(APPEND failures "lupdate failed:\n${report}\n")
endif()
foreach(ts IN LISTS ts_files)
  get_filename_component(name "${ts}" NAME)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ts}" "${WORK_DIR}/lupdate/${name}"
                  RESULT_VARIABLE differs)
  if(differs)
    string(APPEND failures "${name}: lupdate changes it; the sources have texts it lacks "
                           "or it keeps texts they no longer have:\n${report}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
list(LENGTH ts_files count)
message(STATUS "translations: ${count} files complete and up to date")
