/*
 * Offers the Java side's services as static functions, so callers need neither an object nor any
 * JNI knowledge. Each forwarding function asks LMJavaSide::current() afresh and keeps no pointer,
 * so a change of the current side takes effect with the next call. The result is used without a
 * null test, which means current() has to return an object whenever one of these functions runs.
 */
#include "framework/jni/LMSystemUtil.h"

#include "framework/jni/LMJavaSide.h"

namespace lorimat {

// Each call goes straight to the Java side so string results are copies made on the calling thread,
// not texts held by the engine thread's autorelease pool.

void LMSystemUtil::addAd(int layout, int /*size*/) {
    // Only the layout code travels on; the size has no counterpart in the Java call.
    LMJavaSide::current()->addAd(layout);
}
// The Java side's name for this is destroyAd.
void LMSystemUtil::removeAd() {
    LMJavaSide::current()->destroyAd();
}
void LMSystemUtil::shareImage(const std::string& path) {
    LMJavaSide::current()->shareImage(path);
}
std::string LMSystemUtil::getVersionName() {
    return LMJavaSide::current()->getVersionName();
}
std::string LMSystemUtil::getPackageName() {
    return LMJavaSide::current()->getPackageName();
}
void LMSystemUtil::share() {
    LMJavaSide::current()->share();
}
void LMSystemUtil::launchApp(const std::string& packageName) {
    LMJavaSide::current()->launchApp(packageName);
}
void LMSystemUtil::openFile(const std::string& path) {
    LMJavaSide::current()->openFile(path);
}
bool LMSystemUtil::checkInstallApp(const std::string& packageName) {
    return LMJavaSide::current()->checkInstallApp(packageName);
}
void LMSystemUtil::openAdUrl(const std::string& url) {
    LMJavaSide::current()->openAdUrl(url);
}
void LMSystemUtil::launchAndroidMarket(const std::string& packageName) {
    LMJavaSide::current()->launchAndroidMarket(packageName);
}
void LMSystemUtil::launchMarketDownloadAll(const std::string& text) {
    LMJavaSide::current()->launchMarketDownloadAll(text);
}
void LMSystemUtil::openFeedback() {
    LMJavaSide::current()->openFeedback();
}
void LMSystemUtil::sendTDMsg(const std::string& event) {
    LMJavaSide::current()->sendTDMsg(event);
}
// Overloads are told apart by argument count here, while the interface uses two names, so this one
// must go to sendTDMsg2.
void LMSystemUtil::sendTDMsg(const std::string& event, const std::string& value) {
    LMJavaSide::current()->sendTDMsg2(event, value);
}
void LMSystemUtil::openRecommand() {
    LMJavaSide::current()->openRecommand();
}
bool LMSystemUtil::isNetConnect() {
    return LMJavaSide::current()->isNetConnect();
}
bool LMSystemUtil::isWiFiActive() {
    return LMJavaSide::current()->isWiFiActive();
}
void LMSystemUtil::updateShowAt(const engine::Point& /*point*/) {}
void LMSystemUtil::updateHidden(bool /*hidden*/) {}

} // namespace lorimat
