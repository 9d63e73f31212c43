# The horizontal-vertical lesson under 20,000 frames of seeded random taps, drags, two-finger touches and back keys (the
# button bar kept free), then blocks still snap onto the ladder and its next button still leads on. Under the ASan build a
# sanitizer report fails it.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET lorimat-host AND TARGET game AND Python3_Interpreter_FOUND)
    add_test(NAME game.horizontal_vertical_random_play
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host> -DPYTHON=${Python3_EXECUTABLE}
                     -DGENERATOR=${PROJECT_SOURCE_DIR}/scripts/random-play.py -DSTART=HorizontalVerticalController -DSEED=14
                     -DFRAMES=20000 -DOUT=${CMAKE_CURRENT_BINARY_DIR}/horizontal-vertical-random
                     "-DAVOID=0,0,1024,110;0,650,120,118;900,650,124,118"
                     -DTHEN=${CMAKE_CURRENT_LIST_DIR}/horizontal-vertical-random.script
                     "-DEXPECT=show 1;controller StraightCurveController" -P ${CMAKE_CURRENT_LIST_DIR}/support/random-play.cmake)
    set_tests_properties(game.horizontal_vertical_random_play PROPERTIES LABELS game TIMEOUT 300)
endif()
