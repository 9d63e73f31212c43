# libFuzzer target of the zip entry reader; only with -DLM_BUILD_FUZZ=ON and clang. The reader's source is built
# instrumented into the fuzzer; the rest of the framework comes from its library.
if(LM_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(zip_entry_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz/ZipEntryFuzz.cpp
                                  ${PROJECT_SOURCE_DIR}/framework/resource/LMLocalize.cpp)
    target_compile_options(zip_entry_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
                                                  -fno-omit-frame-pointer)
    target_link_options(zip_entry_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(zip_entry_fuzz PRIVATE framework)
endif()
