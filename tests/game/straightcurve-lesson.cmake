# The straight/curve lesson through the desktop host, as a child plays it: the lesson's card in the menu, the
# dotted straight line traced and its object sliding, the dotted curve traced and its object swinging, home again;
# a screenshot at each step (the strokes' ribbons among them).
if(TARGET lorimat-host AND TARGET game)
    add_test(NAME game.straightcurve_lesson_runner
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host>
                     -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/straightcurve-lesson.script
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/straightcurve-lesson
                     "-DEXPECT=controller StraightCurveController;controller WelcomeController"
                     # both kinds were judged; home switched drawing off and took the latch
                     "-DDEFAULTS=myScType1=1;myScType2=2;drawLine=false;drawNoLine=false;sceneSound5=false" -P ${CMAKE_CURRENT_LIST_DIR}/support/run-host-script.cmake)
    set_tests_properties(game.straightcurve_lesson_runner PROPERTIES LABELS game TIMEOUT 120
                         SKIP_REGULAR_EXPRESSION "no offscreen GL ES 2.0 context")
endif()
