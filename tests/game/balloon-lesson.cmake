# The balloon lesson through the desktop host, as a child plays it: the menu after the launch, a drag and a tap
# on the lesson's card, a balloon pumped full and flown to the panda, home again; a screenshot at each step.
if(TARGET lorimat-host AND TARGET game)
    add_test(NAME game.balloon_lesson_runner
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host>
                     -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/balloon-lesson.script
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/balloon-lesson
                     "-DEXPECT=show my type 7"
                     # balloon 3 joined the bunch (the pump moved on to 12), and home took the latch
                     "-DDEFAULTS=curGrowType=12;ballFly=false;sceneSound1=false" -P ${CMAKE_CURRENT_LIST_DIR}/support/run-host-script.cmake)
    # Machines without an offscreen GL ES context cannot take the screenshots.
    set_tests_properties(game.balloon_lesson_runner PROPERTIES LABELS game TIMEOUT 120
                         SKIP_REGULAR_EXPRESSION "no offscreen GL ES 2.0 context")
endif()
