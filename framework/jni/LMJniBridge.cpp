/*
 * Gives native callers plain C functions over the current Java side, and gives the VM its load and
 * unload hooks. Arguments arrive as C strings and are turned into std::string before the call.
 * String results travel the other way through an autoreleased owner, so callers free nothing. The
 * implementation is looked up on each call and never cached here.
 */
#include "framework/jni/LMJniBridge.h"

#include "engine/base/Ref.h"
#include "framework/jni/LMJavaSide.h"
#include "framework/jni/LMJniHelper.h"

#include <string>

namespace {

using lorimat::LMJavaSide;

// Owner of a string result until the autorelease pool drains.
class BridgeText : public engine::Ref {
public:
    explicit BridgeText(std::string value) : text(std::move(value)) {}
    std::string text;
};

// Autoreleased: the pool holds the only reference.
const char* borrowed(std::string value) {
    // The text moves into a heap object because the by-value parameter is gone once this function
    // returns.
    auto* owner = new BridgeText(std::move(value));
    owner->autorelease();
    // The pointer refers to the owner's own string, so it is valid exactly as long as the owner.
    return owner->text.c_str();
}

// Building a std::string from a null pointer is undefined, so null becomes "" here. The
// implementations cannot tell a null argument from an empty one.
std::string textOf(const char* text) {
    return text ? text : "";
}

} // namespace

// The VM calls this while loading the library, on an attached thread from which the app's classes
// can be found, so setJavaVM caches them now. The returned value tells the VM which JNI version is
// needed; an unsupported one makes the load fail.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    lorimat::LMJniHelper::setJavaVM(vm);
    return lorimat::LMJniHelper::kVersion;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) {
    // Null makes the helper withdraw the VM and drop its cached classes.
    lorimat::LMJniHelper::setJavaVM(nullptr);
}

extern "C" {

// From here on the wrappers only convert and forward; any change in behaviour belongs in the
// LMJavaSide implementations.
void exitJNI() {
    LMJavaSide::current()->exit();
}
void addAdJNI(int layout) {
    LMJavaSide::current()->addAd(layout);
}
void removeAdJNI() {
    LMJavaSide::current()->destroyAd();
}
const char* getCountryJNI() {
    return borrowed(LMJavaSide::current()->getCountry());
}
void showIsQuitDialogJNI() {
    LMJavaSide::current()->showIsQuitDialog();
}
const char* getSDCardPathJNI() {
    return borrowed(LMJavaSide::current()->getSDCardPath());
}
void shareImageJNI(const char* path) {
    LMJavaSide::current()->shareImage(textOf(path));
}
const char* getVersionNameJNI() {
    return borrowed(LMJavaSide::current()->getVersionName());
}
const char* getPackageName_JNI() {
    return borrowed(LMJavaSide::current()->getPackageName());
}
void shareJNI() {
    LMJavaSide::current()->share();
}
void launchAppJNI(const char* packageName) {
    LMJavaSide::current()->launchApp(textOf(packageName));
}
void openFileJNI(const char* path) {
    LMJavaSide::current()->openFile(textOf(path));
}
bool checkInstallAppJNI(const char* packageName) {
    return LMJavaSide::current()->checkInstallApp(textOf(packageName));
}
bool isCompletePngJNI(const char* path) {
    return LMJavaSide::current()->isCompletePng(textOf(path));
}
void openAdUrlJNI(const char* url) {
    LMJavaSide::current()->openAdUrl(textOf(url));
}
void launchAndroidMarketJNI(const char* packageName) {
    LMJavaSide::current()->launchAndroidMarket(textOf(packageName));
}
void launchMarketDownloadAllJNI(const char* text) {
    LMJavaSide::current()->launchMarketDownloadAll(textOf(text));
}
void openFeedbackJNI() {
    LMJavaSide::current()->openFeedback();
}
void sendTDMsgJNI(const char* event) {
    LMJavaSide::current()->sendTDMsg(textOf(event));
}
void sendTDMsg2JNI(const char* event, const char* value) {
    LMJavaSide::current()->sendTDMsg2(textOf(event), textOf(value));
}
void openRecommandJNI() {
    LMJavaSide::current()->openRecommand();
}
bool isNetConnectJNI() {
    return LMJavaSide::current()->isNetConnect();
}
bool isWiFiActiveJNI() {
    return LMJavaSide::current()->isWiFiActive();
}

} // extern "C"
