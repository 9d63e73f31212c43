# The horizontal/vertical lesson through the desktop host, as a child plays it: the lesson's card in the menu, six
# blocks dragged onto the ladder, three climbs, the finale and its restart, home again; a screenshot at each step.
if(TARGET lorimat-host AND TARGET game)
    add_test(NAME game.horizontal_vertical_lesson_runner
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host>
                     -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/horizontal-vertical-lesson.script
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/horizontal-vertical-lesson
                     # every outline took its block, the third climb began, the lesson came back, home
                     "-DEXPECT=show 1;show 2;show 3;show 4;show 5;show 6;第三阶;controller WelcomeController"
                     # the restarted scene's counter, and home took its latch
                     "-DDEFAULTS=hvCount=1;sceneSound7=false;hvSound=false" -P ${CMAKE_CURRENT_LIST_DIR}/support/run-host-script.cmake)
    # Machines without an offscreen GL ES context cannot take the screenshots.
    set_tests_properties(game.horizontal_vertical_lesson_runner PROPERTIES LABELS game TIMEOUT 120
                         SKIP_REGULAR_EXPRESSION "no offscreen GL ES 2.0 context")
endif()
