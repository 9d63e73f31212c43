# The new/old lesson through the desktop host, as a child plays it: card 6 from the menu, the wand, the new
# clothes and the four gifts, the old clothes, the broom and a sweep through the dirt, then next; a screenshot
# at each step (08-wiping.png shows the wiped trail).
if(TARGET lorimat-host AND TARGET game)
    add_test(NAME game.newold_lesson_runner
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host>
                     -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/newold-lesson.script
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/newold-lesson
                     "-DEXPECT=show my type 6"
                     # the old path ended with its last piece swept, the wand was used and next took the latch
                     "-DDEFAULTS=newOrOld=1;dirtTouch=false;vvClick=true;wandOnce=false;sceneSound4=false"
                     -P ${CMAKE_CURRENT_LIST_DIR}/support/run-host-script.cmake)
    # Machines without an offscreen GL ES context cannot take the screenshots.
    set_tests_properties(game.newold_lesson_runner PROPERTIES LABELS game TIMEOUT 120
                         SKIP_REGULAR_EXPRESSION "no offscreen GL ES 2.0 context")
endif()
