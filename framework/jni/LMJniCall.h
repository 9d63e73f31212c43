#pragma once

#include <string>

namespace lorimat {

/// Calls of Java static methods, one per JNI signature. A missing class or method, or an exception
/// thrown by the method, is cleared and logged, and the call answers nothing, "" or false.
/// Any thread: an unattached thread is attached (and detached when it ends).
class LMJniCall {
public:
    static void callJavaVoid(const char* classPath, const char* method);
    static std::string callJavaString(const char* classPath, const char* method);
    static void callJavaVoidInt(const char* classPath, const char* method, int value);
    static void callJavaVoidString(const char* classPath, const char* method, const std::string& text);
    static bool callJavaBool(const char* classPath, const char* method);
    static bool callJavaBoolString(const char* classPath, const char* method, const std::string& text);
    static void callJavaVoidStringString(const char* classPath, const char* method, const std::string& first,
                                         const std::string& second);
};

} // namespace lorimat
