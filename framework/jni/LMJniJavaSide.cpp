/*
 * Turns each platform service of the LMJavaSide interface into one LMJniCall, naming the Java
 * class by path and the Java method by text. Arguments and results pass straight through, with no
 * caching, checking or retry here. The object holds no state of its own, so each call stands
 * alone. Because the method names are plain strings, renaming a method on the Java side calls for
 * the same change here, and the C++ compiler will not notice a mismatch.
 */
#include "framework/jni/LMJniJavaSide.h"

#include "framework/jni/LMJniCall.h"

namespace lorimat {

namespace {
// Slash-separated class paths, the form LMJniHelper::getClass takes. Two of them end in SystemJni
// but lie in different packages, so they are not interchangeable.
const char* const kSystem = "com/vantel/jni/SystemJni";
const char* const kAd = "com/vantel/jni/AdJni";
const char* const kMarket = "com/vantel/jni/MarketJni";
const char* const kFrameworkSystem = "com/vantel/lorimat/jni/SystemJni";
} // namespace

// The static local is built on the first call, and C++ makes that safe when threads race for it.
// Callers share the object and must not delete it.
LMJniJavaSide* LMJniJavaSide::getInstance() {
    static LMJniJavaSide instance;
    return &instance;
}

// Goes to kFrameworkSystem, unlike the other system calls, which use kSystem.
void LMJniJavaSide::exit() {
    LMJniCall::callJavaVoid(kFrameworkSystem, "exit");
}
void LMJniJavaSide::addAd(int layout) {
    LMJniCall::callJavaVoidInt(kAd, "addAd", layout);
}
void LMJniJavaSide::destroyAd() {
    LMJniCall::callJavaVoid(kAd, "destroyAd");
}
std::string LMJniJavaSide::getCountry() {
    return LMJniCall::callJavaString(kSystem, "getCountry");
}
void LMJniJavaSide::showIsQuitDialog() {
    LMJniCall::callJavaVoid(kSystem, "showIsQuitDialog");
}
std::string LMJniJavaSide::getSDCardPath() {
    return LMJniCall::callJavaString(kSystem, "getSDCardPath");
}
void LMJniJavaSide::shareImage(const std::string& path) {
    LMJniCall::callJavaVoidString(kSystem, "shareImage", path);
}
std::string LMJniJavaSide::getVersionName() {
    return LMJniCall::callJavaString(kSystem, "getVersionName");
}
std::string LMJniJavaSide::getPackageName() {
    return LMJniCall::callJavaString(kSystem, "getPackageName");
}
void LMJniJavaSide::share() {
    LMJniCall::callJavaVoid(kSystem, "share");
}
void LMJniJavaSide::launchApp(const std::string& packageName) {
    LMJniCall::callJavaVoidString(kSystem, "launchApp", packageName);
}
void LMJniJavaSide::openFile(const std::string& path) {
    LMJniCall::callJavaVoidString(kSystem, "openFile", path);
}
// The helper's name gives the result type, then the argument types: one string in, one bool out. A
// changed Java signature needs a different helper.
bool LMJniJavaSide::checkInstallApp(const std::string& packageName) {
    return LMJniCall::callJavaBoolString(kSystem, "checkInstallApp", packageName);
}
bool LMJniJavaSide::isCompletePng(const std::string& path) {
    return LMJniCall::callJavaBoolString(kSystem, "isCompletePng", path);
}
bool LMJniJavaSide::isNetConnect() {
    return LMJniCall::callJavaBool(kSystem, "isNetConnect");
}
bool LMJniJavaSide::isWiFiActive() {
    return LMJniCall::callJavaBool(kSystem, "isWiFiActive");
}
void LMJniJavaSide::openAdUrl(const std::string& url) {
    LMJniCall::callJavaVoidString(kMarket, "openAdUrl", url);
}
void LMJniJavaSide::launchAndroidMarket(const std::string& packageName) {
    LMJniCall::callJavaVoidString(kMarket, "launchAndroidMarket", packageName);
}
void LMJniJavaSide::launchMarketDownloadAll(const std::string& text) {
    LMJniCall::callJavaVoidString(kMarket, "launchMarketDownloadAll", text);
}
void LMJniJavaSide::openFeedback() {
    LMJniCall::callJavaVoid(kMarket, "openFeedback");
}
void LMJniJavaSide::sendTDMsg(const std::string& event) {
    LMJniCall::callJavaVoidString(kMarket, "sendTDMsg", event);
}
// The two-argument form has its own Java name, sendTDMsg2, not an overload of sendTDMsg.
void LMJniJavaSide::sendTDMsg2(const std::string& event, const std::string& value) {
    LMJniCall::callJavaVoidStringString(kMarket, "sendTDMsg2", event, value);
}
void LMJniJavaSide::openRecommand() {
    LMJniCall::callJavaVoid(kMarket, "openRecommand");
}

} // namespace lorimat
