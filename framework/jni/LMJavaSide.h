#pragma once

#include <string>

namespace lorimat {

/// The app's Java side as the native code sees it: one operation per Java static method it calls.
/// Implementations: LMDesktopJavaSide (no VM) and LMJniJavaSide (a VM is attached).
/// Operations may be called from any thread.
class LMJavaSide {
public:
    virtual ~LMJavaSide() = default;

    // com/vantel/lorimat/jni/SystemJni
    virtual void exit() = 0;
    // com/vantel/jni/AdJni
    virtual void addAd(int layout) = 0;
    virtual void destroyAd() = 0;
    // com/vantel/jni/SystemJni
    virtual std::string getCountry() = 0;
    virtual void showIsQuitDialog() = 0;
    virtual std::string getSDCardPath() = 0;
    virtual void shareImage(const std::string& path) = 0;
    virtual std::string getVersionName() = 0;
    virtual std::string getPackageName() = 0;
    virtual void share() = 0;
    virtual void launchApp(const std::string& packageName) = 0;
    virtual void openFile(const std::string& path) = 0;
    virtual bool checkInstallApp(const std::string& packageName) = 0;
    virtual bool isCompletePng(const std::string& path) = 0;
    virtual bool isNetConnect() = 0;
    virtual bool isWiFiActive() = 0;
    // com/vantel/jni/MarketJni
    virtual void openAdUrl(const std::string& url) = 0;
    virtual void launchAndroidMarket(const std::string& packageName) = 0;
    virtual void launchMarketDownloadAll(const std::string& text) = 0;
    virtual void openFeedback() = 0;
    virtual void sendTDMsg(const std::string& event) = 0;
    virtual void sendTDMsg2(const std::string& event, const std::string& value) = 0;
    virtual void openRecommand() = 0;

    /// The implementation in use: the one set with setCurrent, else JNI when a VM is attached, else
    /// the desktop one.
    static LMJavaSide* current();
    /// Borrowed: must outlive its use; null goes back to the automatic choice. For hosts and tests.
    static void setCurrent(LMJavaSide* side);
};

} // namespace lorimat
