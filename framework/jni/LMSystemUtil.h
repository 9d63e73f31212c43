#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace lorimat {

/// The platform services of the app's Java side. Results are copies; safe from any thread.
class LMSystemUtil {
public:
    /// Shows the advertisement banner at the layout code; the size code stays on the native side.
    static void addAd(int layout, int size);
    static void removeAd();
    static void shareImage(const std::string& path);
    static std::string getVersionName();
    static std::string getPackageName();
    static void share();
    static void launchApp(const std::string& packageName);
    static void openFile(const std::string& path);
    static bool checkInstallApp(const std::string& packageName);
    static void openAdUrl(const std::string& url);
    static void launchAndroidMarket(const std::string& packageName);
    static void launchMarketDownloadAll(const std::string& text);
    static void openFeedback();
    static void sendTDMsg(const std::string& event);
    static void sendTDMsg(const std::string& event, const std::string& value);
    static void openRecommand();
    static bool isNetConnect();
    static bool isWiFiActive();
    static void updateShowAt(const engine::Point& point);
    static void updateHidden(bool hidden);
};

} // namespace lorimat
