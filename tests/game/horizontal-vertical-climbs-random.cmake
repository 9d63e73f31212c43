# The horizontal-vertical lesson through its three climbs, the finale and the restart with seeded random taps,
# drags, two-finger touches and back keys between the placing drops and during every climb and the finale (the
# button bar kept free); a drag runs through the finale's removal of the templates. Then the restarted lesson still
# starts a climb and its next button leads on. Under the ASan build a sanitizer report fails it.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET lorimat-host AND TARGET game AND Python3_Interpreter_FOUND)
    add_test(NAME game.horizontal_vertical_climbs_random_play
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host> -DPYTHON=${Python3_EXECUTABLE}
                     -DGENERATOR=${PROJECT_SOURCE_DIR}/scripts/random-play.py -DSTART=HorizontalVerticalController
                     # before the first pair, during and after each climb, through the finale into the restarted scene
                     "-DSEGMENTS=21,30,1500;22,1540,2400;23,2440,3300;24,3590,6000"
                     -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/horizontal-vertical-climbs.script
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/horizontal-vertical-climbs-random
                     "-DAVOID=0,0,1024,110;0,650,120,118;900,650,124,118"
                     "-DEXPECT=show 1;show 2;show 3;show 4;show 5;show 6;第三阶;controller StraightCurveController"
                     # the start, and the finale's restart
                     "-DEXPECT_TWICE=controller HorizontalVerticalController"
                     # the restarted scene's first climb
                     "-DDEFAULTS=hvCount=3;leveType=1" -P ${CMAKE_CURRENT_LIST_DIR}/support/segmented-random-play.cmake)
    set_tests_properties(game.horizontal_vertical_climbs_random_play PROPERTIES LABELS game TIMEOUT 300)
endif()
