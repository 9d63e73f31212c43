# Unit tests of the sample asset generator's manifest reader and sheet packer.
find_package(Freetype REQUIRED)
add_executable(assetgen_tests ${CMAKE_CURRENT_LIST_DIR}/AssetGenTest.cpp
               ${PROJECT_SOURCE_DIR}/assets/tool/Manifest.cpp ${PROJECT_SOURCE_DIR}/assets/tool/SheetPacker.cpp
               ${PROJECT_SOURCE_DIR}/assets/tool/Canvas.cpp)
target_include_directories(assetgen_tests PRIVATE ${PROJECT_SOURCE_DIR}/assets/tool)
target_link_libraries(assetgen_tests PRIVATE Freetype::Freetype GTest::gtest GTest::gtest_main)
target_compile_definitions(assetgen_tests PRIVATE LM_LABEL_FONT="${LM_LABEL_FONT}")
gtest_discover_tests(assetgen_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS assets)
target_compile_definitions(assetgen_tests PRIVATE LM_ASSETGEN_PATH="$<TARGET_FILE:lm-assetgen>")
add_dependencies(assetgen_tests lm-assetgen)
