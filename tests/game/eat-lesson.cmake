# The hungry/full lesson through the desktop host, as a child plays it: the lesson's card in the menu, the match,
# the three foods carried to the girl, full, and the lesson starting again by itself; a screenshot at each step.
if(TARGET lorimat-host AND TARGET game)
    add_test(NAME game.eat_lesson_runner
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host>
                     -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/eat-lesson.script
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/eat-lesson
                     "-DEXPECT=controller EatController"
                     # the restart after full: a new scene that keeps its title quiet, stove out, nothing eaten
                     "-DDEFAULTS=eatSound=true;eatFire=false;eatBites=0" -P ${CMAKE_CURRENT_LIST_DIR}/support/run-host-script.cmake)
    # Machines without an offscreen GL ES context cannot take the screenshots.
    set_tests_properties(game.eat_lesson_runner PROPERTIES LABELS game TIMEOUT 120
                         SKIP_REGULAR_EXPRESSION "no offscreen GL ES 2.0 context")
endif()
