# The wide/narrow lesson under 20,000 frames of seeded random taps, drags, two-finger touches and back keys (the
# button bar kept free), then a restart, both doors, the bell and both foods still play. Under the ASan build a
# sanitizer report fails it.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET lorimat-host AND TARGET game AND Python3_Interpreter_FOUND)
    add_test(NAME game.widthnarrow_random_play
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host> -DPYTHON=${Python3_EXECUTABLE}
                     -DGENERATOR=${PROJECT_SOURCE_DIR}/scripts/random-play.py -DSTART=WidthNarrowController -DSEED=19
                     -DFRAMES=20000 -DOUT=${CMAKE_CURRENT_BINARY_DIR}/widthnarrow-random
                     "-DAVOID=0,0,1024,110;0,650,120,118;900,650,124,118"
                     -DTHEN=${CMAKE_CURRENT_LIST_DIR}/widthnarrow-random.script
                     "-DDEFAULTS=wnCount=2;doorCount1=6;doorCount2=4;wnShowOnce=false"
                     -P ${CMAKE_CURRENT_LIST_DIR}/support/random-play.cmake)
    set_tests_properties(game.widthnarrow_random_play PROPERTIES LABELS game TIMEOUT 300)
endif()
