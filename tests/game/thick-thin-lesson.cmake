# The thick/thin lesson through the desktop host, as a child plays it: the lesson's card in the menu, the thick
# quilt tapped onto the panda, the snow, the thin quilt dragged onto her, the lamp switched off, home again; a
# screenshot at each step.
if(TARGET lorimat-host AND TARGET game)
    add_test(NAME game.thick_thin_lesson_runner
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host>
                     -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/thick-thin-lesson.script
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/thick-thin-lesson
                     "-DEXPECT=controller ThickThinController;controller WelcomeController"
                     # three counted touches (the lamp tap among them) and home took the latch
                     "-DDEFAULTS=ttCount=1;sceneSound8=false;plySound=false" -P ${CMAKE_CURRENT_LIST_DIR}/support/run-host-script.cmake)
    # Machines without an offscreen GL ES context cannot take the screenshots.
    set_tests_properties(game.thick_thin_lesson_runner PROPERTIES LABELS game TIMEOUT 120
                         SKIP_REGULAR_EXPRESSION "no offscreen GL ES 2.0 context")
endif()
