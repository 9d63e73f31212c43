/*
 * Holds the process-wide VM pointer and global references to the Java classes, and lends threads
 * their JNIEnv. setJavaVM must come first, because the other lookups return null until it has
 * published a VM. Threads unknown to the VM are attached on demand and detached by a pthread key
 * destructor when they end. The string helpers convert between standard UTF-8 and the modified
 * form JNI uses.
 */
#include "framework/jni/LMJniHelper.h"

#include "engine/base/Log.h"
#include "framework/jni/LMJniText.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <pthread.h>

namespace lorimat {

namespace {

// getClass finds only paths listed here, so a new Java class needs an entry before it can be
// called.
const char* const kClassPaths[] = {
    "com/vantel/jni/SystemJni",
    "com/vantel/jni/AdJni",
    "com/vantel/jni/MarketJni",
    "com/vantel/lorimat/jni/SystemJni",
};
constexpr size_t kClassCount = sizeof(kClassPaths) / sizeof(kClassPaths[0]);

std::atomic<JavaVM*> javaVM{nullptr};
// Written only by setJavaVM, before any call that reads them can see the VM.
jclass classes[kClassCount] = {};

pthread_key_t detachKey;
std::once_flag detachKeyOnce;

// Runs when a thread that getEnv attached ends.
void detachThread(void* value) {
    auto* vm = static_cast<JavaVM*>(value);
    if (vm) vm->DetachCurrentThread();
}

void createDetachKey() {
    pthread_key_create(&detachKey, detachThread);
}

void releaseClasses(JNIEnv* env) {
    for (jclass& cls : classes) {
        // Without an env the global reference cannot be deleted, but the slot is still cleared.
        if (cls && env) env->DeleteGlobalRef(cls);
        cls = nullptr;
    }
}

JNIEnv* envOf(JavaVM* vm) {
    JNIEnv* env = nullptr;
    // Unlike getEnv, this never attaches the thread; a detached one gets null.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), LMJniHelper::kVersion) != JNI_OK) return nullptr;
    return env;
}

} // namespace

void LMJniHelper::setJavaVM(JavaVM* vm) {
    // The VM is withdrawn before its classes are released, so getClass answers null from this
    // point.
    JavaVM* old = javaVM.exchange(nullptr, std::memory_order_acq_rel);
    if (old) releaseClasses(envOf(old));
    if (!vm) return;
    JNIEnv* env = envOf(vm);
    if (!env) {
        engine::log("JNI: setJavaVM called on a thread that is not attached");
        return;
    }
    for (size_t i = 0; i < kClassCount; ++i) {
        jclass local = env->FindClass(kClassPaths[i]);
        if (!local) {
            clearException(env);
            engine::log("JNI: class %s not found", kClassPaths[i]);
            // The slot stays null and the remaining classes are still cached, so one absent class
            // disables only its own calls.
            continue;
        }
        // A local reference is valid only on this thread and for this native call; the global one
        // can be used later from others.
        classes[i] = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
    // Published last: a thread that reads this pointer with acquire also sees the filled class
    // table.
    javaVM.store(vm, std::memory_order_release);
}

JavaVM* LMJniHelper::getJavaVM() {
    return javaVM.load(std::memory_order_acquire);
}

JNIEnv* LMJniHelper::getEnv() {
    JavaVM* vm = getJavaVM();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint state = vm->GetEnv(reinterpret_cast<void**>(&env), LMJniHelper::kVersion);
    // A thread that is already attached leaves here, so the key is never set for it and its end
    // does not trigger a detach from this code.
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) {
        engine::log("JNI: GetEnv failed: %d", static_cast<int>(state));
        return nullptr;
    }
    // The key has to exist before pthread_setspecific below, and one key serves all threads.
    std::call_once(detachKeyOnce, createDetachKey);
    JavaVMAttachArgs args{LMJniHelper::kVersion, const_cast<char*>("lorimat-native"), nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        engine::log("JNI: AttachCurrentThread failed");
        return nullptr;
    }
    // The destructor runs only for a non-null value, so storing the VM is what arranges the detach
    // at thread end.
    pthread_setspecific(detachKey, vm);
    return env;
}

jclass LMJniHelper::getClass(const char* classPath) {
    if (!getJavaVM() || !classPath) return nullptr;
    for (size_t i = 0; i < kClassCount; ++i) {
        if (std::strcmp(kClassPaths[i], classPath) == 0) return classes[i];
    }
    return nullptr;
}

jstring LMJniHelper::newString(JNIEnv* env, const std::string& utf8) {
    // NewStringUTF expects modified UTF-8, which writes characters above U+FFFF as two surrogates
    // of three bytes each instead of four bytes.
    std::string modified = LMJniText::toModifiedUtf8(utf8);
    jstring text = env->NewStringUTF(modified.c_str());
    if (!text) clearException(env);
    return text;
}

std::string LMJniHelper::toUtf8(JNIEnv* env, jstring text) {
    if (!text) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        clearException(env);
        return "";
    }
    std::string result = LMJniText::fromModifiedUtf8(chars);
    // Released only after the text has been copied into the result, as the buffer belongs to the
    // VM.
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

bool LMJniHelper::clearException(JNIEnv* env) {
    // ExceptionCheck is one of the few calls allowed while an exception is pending.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

} // namespace lorimat
