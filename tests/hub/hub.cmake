# The hub's tests start the maker's test server (hub/maker_server.py) on 127.0.0.1 with python3.
find_program(LM_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(LM_PYTHON3 NAMES python3)
if(TARGET hub_tests)
    target_compile_definitions(hub_tests PRIVATE LM_PYTHON3="${LM_PYTHON3}"
                               LM_MAKER_SERVER="${CMAKE_CURRENT_SOURCE_DIR}/hub/maker_server.py")
endif()
