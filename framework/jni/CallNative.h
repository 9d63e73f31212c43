#pragma once

#include <jni.h>

// Entry points called by the Java class com.vantel.jni.CallNative (static native methods).
extern "C" {
/// Resumes the director and the music. On the engine thread.
JNIEXPORT void JNICALL Java_com_vantel_jni_CallNative_GameResume(JNIEnv* env, jclass cls);
/// Pauses the director and the music. On the engine thread.
JNIEXPORT void JNICALL Java_com_vantel_jni_CallNative_GamePause(JNIEnv* env, jclass cls);
/// Writes the user defaults at once, then releases the framework's singletons on the engine thread, at the
/// start of the next frame; they stay usable, empty. Any thread.
JNIEXPORT void JNICALL Java_com_vantel_jni_CallNative_GameExit(JNIEnv* env, jclass cls);
/// Sets LMLocalize::LaunchFlag, whatever it is passed. Before the application starts.
JNIEXPORT void JNICALL Java_com_vantel_jni_CallNative_setLaunchFlag(JNIEnv* env, jclass cls, jint flag);
}
