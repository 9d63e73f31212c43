# cmake -DHOST=<lorimat-host> -DPYTHON=<python3> -DGENERATOR=<random-play.py> -DSTART=<controller> -DOUT=<folder>
#       -DSEGMENTS=<seed,first,end>;... -DSCRIPT=<file> [-DAVOID=<X,Y,W,H>;...] [-DEXPECT=<text>;...]
#       [-DEXPECT_TWICE=<text>;...] [-DDEFAULTS=<key=value>;...] -P segmented-random-play.cmake
# Seeded random segments (frames first to end) laid between the lines of a script that steers the scene through
# its stages; played over one controller without drawing, with the checks of play-and-check.cmake.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data)
set(avoid)
foreach(rect ${AVOID})
    list(APPEND avoid --avoid ${rect})
endforeach()
file(WRITE ${OUT}/play.script "")
foreach(segment ${SEGMENTS})
    string(REPLACE "," ";" parts "${segment}")
    list(GET parts 0 seed)
    list(GET parts 1 first)
    list(GET parts 2 end)
    execute_process(COMMAND ${PYTHON} ${GENERATOR} --seed ${seed} --start ${first} --frames ${end} ${avoid}
                    OUTPUT_VARIABLE lines RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the generator ended with ${status}")
    endif()
    file(APPEND ${OUT}/play.script "${lines}")
endforeach()
# The host orders the events by frame.
file(READ ${SCRIPT} scripted)
file(APPEND ${OUT}/play.script "${scripted}")
include(${CMAKE_CURRENT_LIST_DIR}/play-and-check.cmake)
