#pragma once

// One function per Java static method the native side calls; they go to LMJavaSide::current().
// A string result is borrowed: its text belongs to an object autoreleased into the calling thread's pool and
// stays valid until that pool drains (the engine thread's at the end of the frame, a worker's when its job
// ends); never null, "" when the Java side gave none. Copy it at once. Any thread.

extern "C" {
void exitJNI();
void addAdJNI(int layout);
void removeAdJNI();
const char* getCountryJNI();
void showIsQuitDialogJNI();
const char* getSDCardPathJNI();
void shareImageJNI(const char* path);
const char* getVersionNameJNI();
const char* getPackageName_JNI();
void shareJNI();
void launchAppJNI(const char* packageName);
void openFileJNI(const char* path);
bool checkInstallAppJNI(const char* packageName);
bool isCompletePngJNI(const char* path);
void openAdUrlJNI(const char* url);
void launchAndroidMarketJNI(const char* packageName);
void launchMarketDownloadAllJNI(const char* text);
void openFeedbackJNI();
void sendTDMsgJNI(const char* event);
void sendTDMsg2JNI(const char* event, const char* value);
void openRecommandJNI();
bool isNetConnectJNI();
bool isWiFiActiveJNI();
}
