# Writes a translated copy of the desktop entry or the AppStream metainfo from the
# program's translations: the texts whose context is the file's name go through
# gettext's msgfmt, which adds the translated keys (Comment[es]=...) or elements
# (xml:lang="es").
#   cmake -DLCONVERT=... -DMSGGREP=... -DMSGFMT=... -DTS_FILES="a_es.ts;a_fr.ts"
#         -DTEMPLATE=file -DMODE=desktop|xml -DOUTPUT=file -DWORK_DIR=dir -P this
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(context "${TEMPLATE}" NAME)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGV0} failed (${result}): ${error}")
  endif()
endfunction()

set(linguas "")
foreach(ts IN LISTS TS_FILES)
  # vexora_es.ts speaks es
  string(REGEX REPLACE "^.*_([A-Za-z_]+)\\.ts$" "\\1" language "${ts}")
  run("${LCONVERT}" -of po -o "${WORK_DIR}/all-${language}.po" "${ts}")
  run("${MSGGREP}" --msgctxt --fixed-strings --regexp "${context}|"
      -o "${WORK_DIR}/${language}.po" "${WORK_DIR}/all-${language}.po")
  # msgfmt looks texts up without a context; only this file's texts are left.
  file(READ "${WORK_DIR}/${language}.po" po)
  string(REGEX REPLACE "msgctxt [^\n]*\n" "" po "${po}")
  file(WRITE "${WORK_DIR}/${language}.po" "${po}")
  string(APPEND linguas "${language}\n")
endforeach()
file(WRITE "${WORK_DIR}/LINGUAS" "${linguas}")

run("${MSGFMT}" --${MODE} "--template=${TEMPLATE}" -d "${WORK_DIR}" -o "${OUTPUT}")
