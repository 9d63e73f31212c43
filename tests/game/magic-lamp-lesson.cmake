# The magic-lamp lesson through the desktop host, as a child plays it: the lesson's card in the menu, the lamp,
# the genie and his box, the way back into the lamp, home again; a screenshot at each step.
if(TARGET lorimat-host AND TARGET game)
    add_test(NAME game.magic_lamp_lesson_runner
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host>
                     -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/magic-lamp-lesson.script
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/magic-lamp-lesson
                     # the box was opened (its sparkles went on the way back) and the genie went back
                     "-DEXPECT=show the next tiem;show it;aladin back to lamp"
                     # home took the latch
                     "-DDEFAULTS=sceneSound9=false;mlSound=false" -P ${CMAKE_CURRENT_LIST_DIR}/support/run-host-script.cmake)
    # Machines without an offscreen GL ES context cannot take the screenshots.
    set_tests_properties(game.magic_lamp_lesson_runner PROPERTIES LABELS game TIMEOUT 120
                         SKIP_REGULAR_EXPRESSION "no offscreen GL ES 2.0 context")
endif()
