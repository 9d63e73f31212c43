/*
 * Starts one Java VM for the whole test program and gives the tests access to its call record. The
 * environment creates the VM before the first test runs, and the helpers then reach the static
 * methods of the Java class CallRecord through the calling thread's JNIEnv. They delete the local
 * references they make, since a thread attached from native code has no return to Java that would
 * free them.
 */
#include "JvmSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Stays null until SetUp has created the VM, which is what testVM and testEnv report before that
// or after a failure.
JavaVM* vm = nullptr;

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const char* classpath = std::getenv("LM_JVM_CLASSPATH");
        ASSERT_NE(classpath, nullptr) << "LM_JVM_CLASSPATH is not set";
        // The option below only points into this string, so it must stay alive until the VM has
        // been created.
        std::string option = std::string("-Djava.class.path=") + classpath;
        JavaVMOption options[] = {{const_cast<char*>(option.c_str()), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {const_cast<char*>("-Xmx64m"), nullptr}};
        // Zeroed, which leaves ignoreUnrecognized false: an option the VM doesn't know makes the
        // creation fail.
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = sizeof(options) / sizeof(options[0]);
        args.options = options;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
        // As when the VM loads the library.
        ASSERT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_4);
    }
};

// The initializer registers the environment before main runs. GoogleTest takes ownership and
// deletes it, so nothing here may do so.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

jclass recordClass(JNIEnv* env) {
    return env->FindClass("com/vantel/jni/CallRecord");
}

jstring javaString(JNIEnv* env, const std::u16string& text) {
    // The length is passed along, so zero characters inside the text survive.
    return env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

} // namespace

JavaVM* testVM() {
    return vm;
}

JNIEnv* testEnv() {
    JNIEnv* env = nullptr;
    // Doesn't attach the thread: on one the VM doesn't know, the result is null.
    if (vm) vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
}

bool systemJniMissing() {
    JNIEnv* env = testEnv();
    jclass cls = env->FindClass("com/vantel/jni/SystemJni");
    if (!cls) {
        // FindClass leaves an exception pending when the class is missing, and further JNI calls
        // aren't allowed until it is cleared.
        env->ExceptionClear();
        return true;
    }
    env->DeleteLocalRef(cls);
    return false;
}

std::vector<std::u16string> takeCalls() {
    JNIEnv* env = testEnv();
    jclass cls = recordClass(env);
    jmethodID take = env->GetStaticMethodID(cls, "take", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(env->CallStaticObjectMethod(cls, take));
    // Prints the exception and clears it, so trouble in the Java record shows up in the test
    // output.
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    std::vector<std::u16string> calls;
    for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
        auto text = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        if (env->ExceptionCheck()) env->ExceptionDescribe();
        const jchar* chars = env->GetStringChars(text, nullptr);
        // The characters from GetStringChars need not end with a zero, so the length comes from
        // the string itself.
        calls.emplace_back(reinterpret_cast<const char16_t*>(chars), env->GetStringLength(text));
        env->ReleaseStringChars(text, chars);
        // Deleted in each round, so a long record doesn't fill the table of local references.
        env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(array);
    env->DeleteLocalRef(cls);
    return calls;
}

void answer(const char* method, const std::u16string* value) {
    JNIEnv* env = testEnv();
    jclass cls = recordClass(env);
    jmethodID id = env->GetStaticMethodID(cls, "answer", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring name = env->NewStringUTF(method);
    // A null value is passed on as a Java null, which differs from an empty string.
    jstring text = value ? javaString(env, *value) : nullptr;
    env->CallStaticVoidMethod(cls, id, name, text);
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    if (text) env->DeleteLocalRef(text);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(cls);
}

void answerBool(const char* method, bool value) {
    JNIEnv* env = testEnv();
    jclass cls = recordClass(env);
    jmethodID id = env->GetStaticMethodID(cls, "answerBool", "(Ljava/lang/String;Z)V");
    jstring name = env->NewStringUTF(method);
    env->CallStaticVoidMethod(cls, id, name, value ? JNI_TRUE : JNI_FALSE);
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(cls);
}

void throwFrom(const char* method) {
    JNIEnv* env = testEnv();
    jclass cls = recordClass(env);
    jmethodID id = env->GetStaticMethodID(cls, "throwFrom", "(Ljava/lang/String;)V");
    jstring name = env->NewStringUTF(method);
    env->CallStaticVoidMethod(cls, id, name);
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(cls);
}

void resetRecord() {
    JNIEnv* env = testEnv();
    jclass cls = recordClass(env);
    env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, "reset", "()V"));
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    env->DeleteLocalRef(cls);
}

// Takes the environment from the caller, so a worker thread can pass its own.
int liveThreads(JNIEnv* env, const char* name) {
    jclass cls = recordClass(env);
    jstring text = env->NewStringUTF(name);
    jint count =
        env->CallStaticIntMethod(cls, env->GetStaticMethodID(cls, "liveThreads", "(Ljava/lang/String;)I"), text);
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(cls);
    return count;
}
