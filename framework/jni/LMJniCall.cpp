/*
 * Runs a Java static method in one pass: look it up, convert the arguments, call it, then clear
 * any exception. StaticMethod does the lookup and the exception check for all the signatures, and
 * LocalString owns a converted argument. A failed lookup or conversion ends the call early with
 * the empty result for its type.
 */
#include "framework/jni/LMJniCall.h"

#include "engine/base/Log.h"
#include "framework/jni/LMJniHelper.h"

namespace lorimat {

namespace {

// A static method looked up for one call.
struct StaticMethod {
    // These three are set together, and only when the whole lookup succeeded, so a non-null id
    // means that env and cls can be used too.
    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    jmethodID id = nullptr;
    const char* classPath;
    const char* name;

    StaticMethod(const char* path, const char* method, const char* signature) : classPath(path), name(method) {
        // May attach the calling thread; null means there is no VM or attaching failed.
        JNIEnv* e = LMJniHelper::getEnv();
        if (!e) return;
        // A global reference owned by the helper's cache, so it must not be deleted here.
        jclass c = LMJniHelper::getClass(path);
        if (!c) {
            engine::log("JNI: class %s not found", path);
            return;
        }
        // A failed lookup leaves a Java exception pending, and most JNI functions must not be
        // called until it is cleared.
        jmethodID m = e->GetStaticMethodID(c, method, signature);
        if (!m) {
            LMJniHelper::clearException(e);
            engine::log("JNI: method %s.%s%s not found", path, method, signature);
            return;
        }
        env = e, cls = c, id = m;
    }
    explicit operator bool() const { return id != nullptr; }

    // True when the call threw; the exception is cleared.
    bool threw() const {
        // Must run straight after the call, before any other JNI work that a pending exception
        // would forbid.
        if (!LMJniHelper::clearException(env)) return false;
        engine::log("JNI: %s.%s threw an exception", classPath, name);
        return true;
    }
};

// Local reference deleted at scope end.
struct LocalString {
    JNIEnv* env;
    jstring ref;
    // The reference is null when the conversion failed; users test it before calling Java.
    LocalString(JNIEnv* e, const std::string& text) : env(e), ref(LMJniHelper::newString(e, text)) {}
    ~LocalString() {
        if (ref) env->DeleteLocalRef(ref);
    }
    // A copy would delete the same local reference a second time.
    LocalString(const LocalString&) = delete;
    LocalString& operator=(const LocalString&) = delete;
};

} // namespace

void LMJniCall::callJavaVoid(const char* classPath, const char* method) {
    StaticMethod m(classPath, method, "()V");
    if (!m) return;
    m.env->CallStaticVoidMethod(m.cls, m.id);
    // The answer is not needed, but the check still has to clear the exception so that it does not
    // reach the next JNI call.
    m.threw();
}

std::string LMJniCall::callJavaString(const char* classPath, const char* method) {
    StaticMethod m(classPath, method, "()Ljava/lang/String;");
    if (!m) return "";
    auto result = static_cast<jstring>(m.env->CallStaticObjectMethod(m.cls, m.id));
    // Checked before the result is read, since converting the string makes further JNI calls.
    if (m.threw()) return "";
    std::string text = LMJniHelper::toUtf8(m.env, result);
    // On an attached native thread no return to Java frees local references, so they would pile up
    // until the thread detaches.
    if (result) m.env->DeleteLocalRef(result);
    return text;
}

void LMJniCall::callJavaVoidInt(const char* classPath, const char* method, int value) {
    StaticMethod m(classPath, method, "(I)V");
    if (!m) return;
    // The value passes through C varargs, so its type has to match the "I" in the signature.
    m.env->CallStaticVoidMethod(m.cls, m.id, static_cast<jint>(value));
    m.threw();
}

void LMJniCall::callJavaVoidString(const char* classPath, const char* method, const std::string& text) {
    StaticMethod m(classPath, method, "(Ljava/lang/String;)V");
    if (!m) return;
    LocalString arg(m.env, text);
    // Java is not called with a null in place of text that could not be converted.
    if (!arg.ref) return;
    m.env->CallStaticVoidMethod(m.cls, m.id, arg.ref);
    m.threw();
}

bool LMJniCall::callJavaBool(const char* classPath, const char* method) {
    StaticMethod m(classPath, method, "()Z");
    if (!m) return false;
    jboolean result = m.env->CallStaticBooleanMethod(m.cls, m.id);
    if (m.threw()) return false;
    // jboolean is an integer type, so it is compared with JNI_TRUE to get a bool.
    return result == JNI_TRUE;
}

bool LMJniCall::callJavaBoolString(const char* classPath, const char* method, const std::string& text) {
    StaticMethod m(classPath, method, "(Ljava/lang/String;)Z");
    if (!m) return false;
    LocalString arg(m.env, text);
    if (!arg.ref) return false;
    jboolean result = m.env->CallStaticBooleanMethod(m.cls, m.id, arg.ref);
    if (m.threw()) return false;
    return result == JNI_TRUE;
}

void LMJniCall::callJavaVoidStringString(const char* classPath, const char* method, const std::string& first,
                                         const std::string& second) {
    StaticMethod m(classPath, method, "(Ljava/lang/String;Ljava/lang/String;)V");
    if (!m) return;
    LocalString a(m.env, first);
    LocalString b(m.env, second);
    // If only one conversion worked, its destructor still frees that reference on this return.
    if (!a.ref || !b.ref) return;
    m.env->CallStaticVoidMethod(m.cls, m.id, a.ref, b.ref);
    m.threw();
}

} // namespace lorimat
