# Plays a script of stage battles on fresh folders: cmake -DPLAYTEST=... -DSCRIPT=... -DWORK=... -DDATA=...
# -DLANGUAGE=n [-DSTORY=ON] -P battleRun.cmake. Fails when any command fails; the shots are left in WORK/shots.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/shots)
file(READ ${SCRIPT} script)
# Only the Chinese stages tell stories: without them their steps go.
if(NOT STORY)
  string(REGEX REPLACE "[^\n]*story/[^\n]*\n" "" script "${script}")
endif()
set(SHOTS ${WORK}/shots)
get_filename_component(RECORDS ${SCRIPT} DIRECTORY)
set(RECORDS ${RECORDS}/records)
string(CONFIGURE "${script}" script @ONLY)
file(WRITE ${WORK}/script.txt "${script}")
execute_process(COMMAND ${PLAYTEST} --documents ${WORK}/documents --server-data ${WORK}/server --data ${DATA}
                INPUT_FILE ${WORK}/script.txt OUTPUT_FILE ${WORK}/answers.txt RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(STRINGS ${WORK}/answers.txt failed REGEX "\"ok\":false")
  message(FATAL_ERROR "the playtest failed (${result}): ${failed}")
endif()
