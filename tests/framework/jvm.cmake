# The JNI bridge against a real Java VM: the Java side's classes built with javac and a test program
# that starts a VM through the invocation API (the only target that links libjvm).
find_package(Java COMPONENTS Development)
find_package(JNI COMPONENTS JVM)
if(TARGET framework AND Java_JAVAC_EXECUTABLE AND JNI_FOUND)
    file(GLOB_RECURSE lm_java_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/java/*.java)
    set(lm_java_out ${CMAKE_CURRENT_BINARY_DIR}/java)
    add_custom_command(OUTPUT ${lm_java_out}/classes.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${lm_java_out}/classes ${lm_java_out}/without-systemjni
        COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -d ${lm_java_out}/classes ${lm_java_sources}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${lm_java_out}/classes ${lm_java_out}/without-systemjni
        COMMAND ${CMAKE_COMMAND} -E rm -f ${lm_java_out}/without-systemjni/com/vantel/jni/SystemJni.class
        COMMAND ${CMAKE_COMMAND} -E touch ${lm_java_out}/classes.stamp
        DEPENDS ${lm_java_sources} VERBATIM)
    add_custom_target(java_classes ALL DEPENDS ${lm_java_out}/classes.stamp)

    file(GLOB lm_jvm_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/framework/jvm/*.cpp)
    add_executable(framework_jvm_tests ${lm_jvm_sources})
    add_dependencies(framework_jvm_tests java_classes)
    target_include_directories(framework_jvm_tests PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(framework_jvm_tests PRIVATE framework ${JAVA_JVM_LIBRARY} GTest::gtest GTest::gtest_main)

    # The VM handles SIGSEGV itself and keeps memory until exit.
    set(lm_jvm_env "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
    add_test(NAME framework_jvm COMMAND framework_jvm_tests --gtest_filter=-MissingSystemJni.*)
    set_tests_properties(framework_jvm PROPERTIES LABELS framework
        ENVIRONMENT "LM_JVM_CLASSPATH=${lm_java_out}/classes;${lm_jvm_env}")
    add_test(NAME framework_jvm_missing_class COMMAND framework_jvm_tests --gtest_filter=MissingSystemJni.*)
    set_tests_properties(framework_jvm_missing_class PROPERTIES LABELS framework
        ENVIRONMENT "LM_JVM_CLASSPATH=${lm_java_out}/without-systemjni;${lm_jvm_env}")
endif()
