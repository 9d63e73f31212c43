# libFuzzer target of the JSON reader; only with -DLM_BUILD_FUZZ=ON and clang.
if(LM_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    find_package(nlohmann_json REQUIRED)
    add_executable(json_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz/LMJsonUtilFuzz.cpp
                             ${PROJECT_SOURCE_DIR}/framework/Util/LMJsonUtil.cpp ${PROJECT_SOURCE_DIR}/engine/base/Log.cpp)
    target_include_directories(json_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(json_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(json_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(json_fuzz PRIVATE nlohmann_json::nlohmann_json Threads::Threads)
endif()
