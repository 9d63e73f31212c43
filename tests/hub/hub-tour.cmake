# The desktop host against the maker's test server (tests/hub/hub-run.py):
# - the system as shipped: start screen, start animation, the hub of the game's age group, a swipe to the other
#   hub, the game's icon, the menu, the return button, the hub; a screenshot at each step (build/tests/hub-tour/);
# - 20,000 frames of seeded random play over both hubs (swipes, posts, icons, the shop sign, the about screen,
#   back keys), a tap on the menu's return button every 10 s bringing it back from the game, with some of the
#   server's answers faulty. Under the ASan build a sanitizer report fails it.
# Both fail when the host writes anything but its user defaults, the app database and the hub's SD-card folder.
find_program(LM_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(LM_PYTHON3 NAMES python3)
if(TARGET lorimat-host AND TARGET hub AND LM_PYTHON3)
    set(hub_run ${LM_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/hub-run.py --host $<TARGET_FILE:lorimat-host>
                --assets ${PROJECT_BINARY_DIR}/assets/out)
    add_test(NAME hub.tour_runner
             COMMAND ${hub_run} --out ${CMAKE_CURRENT_BINARY_DIR}/hub-tour --tour
                     --script ${CMAKE_CURRENT_LIST_DIR}/hub-tour.script)
    set_tests_properties(hub.tour_runner PROPERTIES LABELS hub TIMEOUT 180
                         SKIP_REGULAR_EXPRESSION "no offscreen GL ES 2.0 context")
    add_test(NAME hub.random_play
             COMMAND ${hub_run} --out ${CMAKE_CURRENT_BINARY_DIR}/hub-random --random 21 --frames 20000
                     --tap-every 600:61,54
                     --fault checkad.php=malformed --fault checkcarad.php=traversal --fault checkcarad2.php=404
                     --fault getData.php=numbers
                     --fault checkstartanimate.php=traversal --expect "controller BoxLayer32Controller"
                     -- --no-render --start BoxLayer3Controller)
    set_tests_properties(hub.random_play PROPERTIES LABELS hub TIMEOUT 300)
endif()
