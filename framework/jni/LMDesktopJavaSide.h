#pragma once

#include "framework/jni/LMJavaSide.h"

#include <mutex>
#include <set>

namespace lorimat {

/// Java side of the desktop host and the tests: logs one line per call ("JAVA: <Class>.<method> ...")
/// and answers from its settings. Settings and calls are safe from any thread.
class LMDesktopJavaSide : public LMJavaSide {
public:
    static LMDesktopJavaSide* getInstance();

    /// Language and country start from LANGUAGE, LC_ALL, LC_MESSAGES or LANG ("zh_CN.UTF-8" gives "zh", "CN").
    LMDesktopJavaSide();

    std::string getLanguage() const;
    void setLanguage(const std::string& language);
    void setCountry(const std::string& country);
    /// The SD-card path is the folder "sdcard/" under the data folder.
    std::string getDataFolder() const;
    void setDataFolder(const std::string& folder);
    void setPackageName(const std::string& name);
    void setVersionName(const std::string& name);
    void setNetwork(bool connected, bool wifi);
    void setInstalledApps(const std::set<std::string>& packageNames);
    /// Back to the values read from the environment.
    void reset();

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
    void sendTDMsg2(const std::string& event, const std::string& value) override;
    void openRecommand() override;

private:
    mutable std::mutex mutex_;
    std::string language_;
    std::string country_;
    std::string dataFolder_;
    std::string packageName_;
    std::string versionName_;
    bool connected_ = true;
    bool wifi_ = true;
    std::set<std::string> installed_;
};

} // namespace lorimat
