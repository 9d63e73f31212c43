#pragma once

// One function per Java static method the native side calls; they go to LMJavaSide::current().
// A string result is borrowed: its text belongs to an autoreleased object and stays valid until the
// autorelease pool drains at the end of the frame (never null; "" when the Java side gave none).
// Copy it at once. Off the engine thread, use LMSystemUtil, whose results are copies.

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
