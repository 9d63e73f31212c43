# LMNetUtil and LMThread against a real HTTP server: http/http_server.py, started by the tests on 127.0.0.1.
find_program(LM_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(LM_PYTHON3 NAMES python3)
if(TARGET framework AND LM_PYTHON3)
    file(GLOB lm_http_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/framework/http/*.cpp)
    add_executable(framework_http_tests ${lm_http_sources})
    target_include_directories(framework_http_tests PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(framework_http_tests PRIVATE framework GTest::gtest GTest::gtest_main)
    target_compile_definitions(framework_http_tests PRIVATE LM_PYTHON3="${LM_PYTHON3}"
                               LM_HTTP_SERVER="${CMAKE_CURRENT_SOURCE_DIR}/framework/http/http_server.py")
    gtest_discover_tests(framework_http_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS framework TIMEOUT 60)
endif()
