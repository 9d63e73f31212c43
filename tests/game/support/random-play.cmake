# cmake -DHOST=<lorimat-host> -DPYTHON=<python3> -DGENERATOR=<random-play.py> -DSTART=<controller> -DSEED=<n>
#       -DFRAMES=<n> -DOUT=<folder> [-DAVOID=<X,Y,W,H>;...] [-DTHEN=<script>] [-DEXPECT=<text>;...]
#       -P random-play.cmake
# Plays a seeded random script (taps, drags, two fingers, back keys) over one controller without drawing, then
# the THEN script, and fails unless the host ends well (a sanitizer report ends it badly) and its log holds every
# EXPECT text.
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
execute_process(COMMAND ${HOST} --no-render --start ${START} --data ${OUT}/data --script ${OUT}/play.script
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${OUT}/host.log "${out}${err}")
if(NOT status EQUAL 0)
    string(LENGTH "${err}" length)
    math(EXPR from "${length} - 4000")
    if(from LESS 0)
        set(from 0)
    endif()
    string(SUBSTRING "${err}" ${from} -1 tail)
    message(FATAL_ERROR "the host ended with ${status}; log in ${OUT}/host.log\n${tail}")
endif()
foreach(text ${EXPECT})
    string(FIND "${out}${err}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the host's log lacks \"${text}\"; log in ${OUT}/host.log")
    endif()
endforeach()
