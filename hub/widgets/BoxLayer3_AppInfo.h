#pragma once

#include "framework/view/LMSprite.h"

#include <map>
#include <string>

/// Pop-up of one app record over the hub: logo, name, version and text, with close, download (the app's market
/// page) and download-all (the market search) buttons. Claims the touches that land on it.
class BoxLayer3_AppInfo : public lorimat::LMSprite {
public:
    static constexpr int kTag = 40;
    static constexpr int kZOrder = 2000;
    static constexpr int kTouchPriority = 10;

    explicit BoxLayer3_AppInfo(const std::map<std::string, std::string>& record);

    bool touchBegan(const engine::Point& point) override { return true; }

    void close(engine::Ref* sender);
    void download(engine::Ref* sender);
    void downloadAll(engine::Ref* sender);

    const std::string& getAppKey() const { return appKey_; }

private:
    std::string appKey_;
};
