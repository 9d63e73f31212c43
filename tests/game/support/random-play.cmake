# cmake -DHOST=<lorimat-host> -DPYTHON=<python3> -DGENERATOR=<random-play.py> -DSTART=<controller> -DSEED=<n>
#       -DFRAMES=<n> -DOUT=<folder> [-DAVOID=<X,Y,W,H>;...] [-DTHEN=<script>] [-DEXPECT=<text>;...]
#       [-DDEFAULTS=<key=value>;...] -P random-play.cmake
# Plays a seeded random script (taps, drags, two fingers, back keys) over one controller without drawing, then
# the THEN script, with the checks of play-and-check.cmake.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data)
set(args --seed ${SEED} --frames ${FRAMES})
foreach(rect ${AVOID})
    list(APPEND args --avoid ${rect})
endforeach()
if(THEN)
    list(APPEND args --then ${THEN})
endif()
execute_process(COMMAND ${PYTHON} ${GENERATOR} ${args} OUTPUT_FILE ${OUT}/play.script RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generator ended with ${status}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/play-and-check.cmake)
