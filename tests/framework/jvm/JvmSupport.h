#pragma once

#include <jni.h>
#include <string>
#include <vector>

// The test VM, started once per process by a global test environment; null when it could not start.
JavaVM* testVM();
JNIEnv* testEnv();
bool systemJniMissing();

// The Java recorder (com.vantel.jni.CallRecord).
std::vector<std::u16string> takeCalls();
void answer(const char* method, const std::u16string* value);
void answerBool(const char* method, bool value);
void throwFrom(const char* method);
void resetRecord();
int liveThreads(JNIEnv* env, const char* name);
