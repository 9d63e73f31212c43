# The ring of the nine lessons through the desktop host: from the menu into the hungry/full lesson, then the next
# button nine times and nine times again, back to where the walk began; a screenshot of each lesson on the first
# lap. Every lesson must come in its turn, at the frame its next tap gives.
if(TARGET lorimat-host AND TARGET game)
    add_test(NAME game.ring_walk_runner
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:lorimat-host>
                     -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/ring-walk.script
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/ring-walk
                     "-DEXPECT=frame 151: controller EatController;frame 251: controller MagicLampController;frame 341: controller WidthNarrowController;frame 431: controller HorizontalVerticalController;frame 521: controller StraightCurveController;frame 611: controller ThickThinController;frame 701: controller NewOldController;frame 791: controller DeIncreaseController;frame 881: controller ShortLongController;frame 971: controller EatController;frame 1061: controller MagicLampController;frame 1151: controller WidthNarrowController;frame 1241: controller HorizontalVerticalController;frame 1331: controller StraightCurveController;frame 1421: controller ThickThinController;frame 1511: controller NewOldController;frame 1601: controller DeIncreaseController;frame 1691: controller ShortLongController;frame 1781: controller EatController"
                     -P ${CMAKE_CURRENT_LIST_DIR}/support/run-host-script.cmake)
    set_tests_properties(game.ring_walk_runner PROPERTIES LABELS game TIMEOUT 180
                         SKIP_REGULAR_EXPRESSION "no offscreen GL ES 2.0 context")
endif()
