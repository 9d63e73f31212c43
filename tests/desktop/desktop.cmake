# Tests of the desktop host: option and script parsing, statistics, sound, window input and the runner itself.
file(GLOB desktop_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Test.cpp)
add_executable(desktop_tests ${desktop_test_sources})
lm_whole_archive_framework(desktop_tests)
target_include_directories(desktop_tests PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(desktop_tests PRIVATE desktop GTest::gtest GTest::gmock GTest::gtest_main)
# The runner's HTTP test starts the maker's test server (tests/hub/maker_server.py) on 127.0.0.1 with python3.
find_program(LM_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(LM_PYTHON3 NAMES python3)
target_compile_definitions(desktop_tests PRIVATE LM_ASSETS_DIR="${PROJECT_BINARY_DIR}/assets/out"
                                                 LM_HOST_PATH="$<TARGET_FILE:lorimat-host>"
                                                 LM_PYTHON3="${LM_PYTHON3}"
                                                 LM_MAKER_SERVER="${CMAKE_CURRENT_LIST_DIR}/../hub/maker_server.py")
add_dependencies(desktop_tests assets lorimat-host)
gtest_discover_tests(desktop_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS desktop)
