# The long/short lesson through the desktop host, as a child plays it: the lesson's card in the menu, the short
# rope's story (the fall into the water and the climb back), the long rope's story (the banana), home again; a
# screenshot at each step.
if(TARGET lorimat-host AND TARGET game)
    add_test(NAME game.shortlong_lesson_runner
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host>
                     -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/shortlong-lesson.script
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/shortlong-lesson
                     "-DEXPECT=controller ShortLongController;controller WelcomeController"
                     # the banana was eaten, home took the latch
                     "-DDEFAULTS=long=true;sceneSound3=false;long_shortSound=false" -P ${CMAKE_CURRENT_LIST_DIR}/support/run-host-script.cmake)
    set_tests_properties(game.shortlong_lesson_runner PROPERTIES LABELS game TIMEOUT 120
                         SKIP_REGULAR_EXPRESSION "no offscreen GL ES 2.0 context")
endif()
