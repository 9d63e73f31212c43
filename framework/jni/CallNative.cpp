#include "framework/jni/CallNative.h"

#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"
#include "framework/core/LMDirector.h"
#include "framework/resource/LMLocalize.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_vantel_jni_CallNative_GameResume(JNIEnv* /*env*/, jclass /*cls*/) {
    lorimat::LMDirector::getInstance()->resume();
}

JNIEXPORT void JNICALL Java_com_vantel_jni_CallNative_GamePause(JNIEnv* /*env*/, jclass /*cls*/) {
    lorimat::LMDirector::getInstance()->pause();
}

JNIEXPORT void JNICALL Java_com_vantel_jni_CallNative_GameExit(JNIEnv* /*env*/, jclass /*cls*/) {
    // The process may end right after this call: the user defaults are written now (the store takes any thread).
    engine::UserDefault::getInstance()->flush();
    // The Java side may call this from its own thread; the singletons belong to the engine thread.
    engine::Director::getInstance()->runOnEngineThread([] { lorimat::LMDirector::getInstance()->destroy(); });
}

JNIEXPORT void JNICALL Java_com_vantel_jni_CallNative_setLaunchFlag(JNIEnv* /*env*/, jclass /*cls*/, jint /*flag*/) {
    lorimat::LMLocalize::LaunchFlag = true;
}

} // extern "C"
