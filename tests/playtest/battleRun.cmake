# Plays a script of stage battles on fresh folders: cmake -DPLAYTEST=... -DSCRIPT=... -DWORK=... -DDATA=...
# -DLANGUAGE=n [-DSTORY=ON] [-DSEED=n] -P battleRun.cmake. Fails when any command fails; the shots are left in
# WORK/shots. Scripts name their prepared players @RECORDS@/NAME.json.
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
set(seed 1)
if(SEED)
  set(seed ${SEED})
endif()
string(CONFIGURE "${script}" script @ONLY)
file(WRITE ${WORK}/script.txt "${script}")
execute_process(COMMAND ${PLAYTEST} --documents ${WORK}/documents --server-data ${WORK}/server --data ${DATA} --seed ${seed}
                INPUT_FILE ${WORK}/script.txt OUTPUT_FILE ${WORK}/answers.txt RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(STRINGS ${WORK}/answers.txt failed REGEX "\"ok\":false")
  message(FATAL_ERROR "the playtest failed (${result}): ${failed}")
endif()
