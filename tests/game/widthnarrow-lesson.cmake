# The wide/narrow lesson through the desktop host, as a child plays it: card 2 from the menu, a door on the
# wrong frame, both doors into their frames, the bell, both foods brought forward and eaten, and the restart
# that follows; a screenshot at each step.
if(TARGET lorimat-host AND TARGET game)
    add_test(NAME game.widthnarrow_lesson_runner
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host>
                     -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/widthnarrow-lesson.script
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/widthnarrow-lesson
                     "-DEXPECT=show my type 2;controller WidthNarrowController"
                     # the restart after both foods built the lesson again: fresh counters, the title not spoken
                     "-DDEFAULTS=wnCount=0;doorCount1=1;doorCount2=1;wnShowOnce=true;wnSound=true;wnOnce=true"
                     -P ${CMAKE_CURRENT_LIST_DIR}/support/run-host-script.cmake)
    # Machines without an offscreen GL ES context cannot take the screenshots.
    set_tests_properties(game.widthnarrow_lesson_runner PROPERTIES LABELS game TIMEOUT 120
                         SKIP_REGULAR_EXPRESSION "no offscreen GL ES 2.0 context")
endif()
