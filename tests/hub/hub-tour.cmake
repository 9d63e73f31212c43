# The system as shipped through the desktop host, against the maker's test server: start screen, start animation,
# the hub of the game's age group, a swipe to the other hub, the game's icon, the menu, the return button, the hub;
# a screenshot at each step (build/tests/hub-tour/).
find_program(LM_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(LM_PYTHON3 NAMES python3)
if(TARGET lorimat-host AND TARGET hub AND LM_PYTHON3)
    add_test(NAME hub.tour_runner
             COMMAND ${LM_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/hub-tour.py --host $<TARGET_FILE:lorimat-host>
                     --assets ${PROJECT_BINARY_DIR}/assets/out --out ${CMAKE_CURRENT_BINARY_DIR}/hub-tour)
    set_tests_properties(hub.tour_runner PROPERTIES LABELS hub TIMEOUT 180
                         SKIP_REGULAR_EXPRESSION "no offscreen GL ES 2.0 context")
endif()
