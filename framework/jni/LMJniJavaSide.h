/*
 * Declares the LMJavaSide implementation whose methods end in calls to Java classes. Callers such
 * as LMSystemUtil reach the platform through the LMJavaSide interface, so a new service has to be
 * declared there as well as overridden here.
 */
#pragma once

#include "framework/jni/LMJavaSide.h"

namespace lorimat {

/// The Java side reached through JNI, used while a VM is attached.
class LMJniJavaSide : public LMJavaSide {
public:
    // One shared instance for the whole process; the pointer is borrowed and stays the same
    // between calls.
    static LMJniJavaSide* getInstance();

    void exit() override;
    void addAd(int layout) override;
    void destroyAd() override;
    std::string getCountry() override;
    void showIsQuitDialog() override;
    std::string getSDCardPath() override;
    void shareImage(const std::string& path) override;
    std::string getVersionName() override;
    std::string getPackageName() override;
    void share() override;
    void launchApp(const std::string& packageName) override;
    void openFile(const std::string& path) override;
    bool checkInstallApp(const std::string& packageName) override;
    bool isCompletePng(const std::string& path) override;
    bool isNetConnect() override;
    bool isWiFiActive() override;
    void openAdUrl(const std::string& url) override;
    void launchAndroidMarket(const std::string& packageName) override;
    void launchMarketDownloadAll(const std::string& text) override;
    void openFeedback() override;
    void sendTDMsg(const std::string& event) override;
    // Receives the two-argument overload of LMSystemUtil::sendTDMsg.
    void sendTDMsg2(const std::string& event, const std::string& value) override;
    void openRecommand() override;
};

} // namespace lorimat
