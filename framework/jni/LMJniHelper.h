#pragma once

#include <jni.h>
#include <string>

namespace lorimat {

/// The Java VM the library was loaded into, and what every JNI call needs from it.
class LMJniHelper {
public:
    /// The JNI version the library reports from JNI_OnLoad and asks of the VM.
    static constexpr jint kVersion = JNI_VERSION_1_4;

    /// Keeps the VM and resolves the Java side's classes into global references on the calling thread,
    /// which must be one whose class loader sees the app's classes (JNI_OnLoad's). Null forgets the VM.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    /// The current thread's environment; attaches the thread when needed and detaches it again when the
    /// thread ends. Null when there is no VM or attaching failed (logged).
    static JNIEnv* getEnv();

    /// Global reference resolved at load for a class path such as "com/vantel/jni/SystemJni"; null when
    /// the class was not found or the path is not one of the Java side's classes.
    static jclass getClass(const char* classPath);

    /// New local reference to a Java string holding the UTF-8 text; null on failure (exception cleared).
    static jstring newString(JNIEnv* env, const std::string& utf8);
    /// The UTF-8 text of a Java string; "" for null.
    static std::string toUtf8(JNIEnv* env, jstring text);

    /// Clears a pending exception; true when there was one.
    static bool clearException(JNIEnv* env);
};

} // namespace lorimat
