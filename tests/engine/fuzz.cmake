# libFuzzer targets of the engine's readers; only with -DLM_BUILD_FUZZ=ON and clang.
if(LM_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(lm_fuzz_flags -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    file(GLOB lm_fuzz_engine_sources CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/engine/base/*.cpp ${PROJECT_SOURCE_DIR}/engine/platform/*.cpp
         ${PROJECT_SOURCE_DIR}/engine/textures/*.cpp)
    add_library(engine_fuzz STATIC ${lm_fuzz_engine_sources})
    target_include_directories(engine_fuzz PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(engine_fuzz PUBLIC ${lm_fuzz_flags})
    target_link_libraries(engine_fuzz PUBLIC PkgConfig::LM_ENGINE_DEPS Threads::Threads)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/engine/textures/StbImplementation.cpp
                                TARGET_DIRECTORY engine_fuzz PROPERTIES COMPILE_OPTIONS "-fno-sanitize=shift")
    foreach(fuzzer plist_fuzz:PlistFuzz user_default_fuzz:UserDefaultFuzz)
        string(REPLACE ":" ";" parts ${fuzzer})
        list(GET parts 0 target)
        list(GET parts 1 source)
        add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/fuzz/${source}.cpp)
        target_link_libraries(${target} PRIVATE engine_fuzz)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    endforeach()
endif()
