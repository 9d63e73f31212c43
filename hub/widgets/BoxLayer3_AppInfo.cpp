/*
 * Builds the whole pop-up in its constructor: the background sets the size, and logo, texts and
 * buttons are placed as fractions of it. Of the record only the app key is kept, for the download
 * button. BoxLayer3_ListView opens the pop-up under kTag and uses that tag to see whether one is
 * already showing.
 */
#include "hub/widgets/BoxLayer3_AppInfo.h"

#include "framework/jni/LMSystemUtil.h"
#include "framework/resource/LMValue.h"
#include "framework/widget/LMButton.h"
#include "framework/widget/LMLabel.h"
#include "hub/net/BoxConst.h"
#include "hub/widgets/BoxLayer3_ListView.h"
#include "hub/widgets/BoxLink.h"

namespace {

// A key the record lacks reads as an empty string, so an incomplete record still gives a pop-up.
std::string field(const std::map<std::string, std::string>& record, const char* key) {
    auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
}

// Buttons of the pop-up come before the pop-up itself and the hub beneath it.
class PopupButton : public lorimat::LMButton {
public:
    PopupButton(const std::string& image, const engine::Point& position) : lorimat::LMButton(image, position, 0) {}
    // The priority is set after the base class has entered, so that this value is the one that
    // stays.
    void onEnter() override {
        lorimat::LMButton::onEnter();
        setTouchEnabled(true, BoxLayer3_AppInfo::kTouchPriority);
    }
};

} // namespace

BoxLayer3_AppInfo::BoxLayer3_AppInfo(const std::map<std::string, std::string>& record)
    : lorimat::LMSprite("box/appinfo/bg.png", lorimat::LMValue::getPoint("center")), appKey_(field(record, "appKey")) {
    // Buttons take 10, the background 9 and the hub's widgets 0. Raising the background to 10
    // would let it compete with its own buttons.
    setTouchEnabled(true, kTouchPriority - 1);
    const engine::Size size = getContentSize();
    // Positions are fractions of the background: on one of 600 by 400, (0.2, 0.68) is (120, 272).
    // A null node, such as a logo that could not be created, is skipped.
    auto place = [&](engine::Node* node, float x, float y) {
        if (!node) return;
        node->setPosition(engine::Point(size.width * x, size.height * y));
        addChild(node);
    };
    place(lorimat::LMSprite::create(
              BoxLayer3_ListView::logoImage(field(record, "appLogo"), field(record, "appDarkLogo"))),
          0.2f, 0.68f);
    auto text = [&](const std::string& value, float fontSize, const engine::Size& box, float x, float y) {
        auto* label = lorimat::LMLabel::create(value, fontSize, box);
        label->setColor(engine::Color3B(40, 40, 40));
        place(label, x, y);
    };
    text(field(record, "appName"), 26, engine::Size(size.width * 0.55f, 40), 0.64f, 0.8f);
    // A record without a version shows a bare "v".
    text("v" + field(record, "appVersion"), 18, engine::Size(size.width * 0.55f, 28), 0.64f, 0.68f);
    text(field(record, "appInfo"), 16, engine::Size(size.width * 0.85f, size.height * 0.3f), 0.5f, 0.38f);

    // The action is called on this pop-up, so the buttons must not outlive it; being its children,
    // they go with it.
    auto button = [&](const char* image, void (BoxLayer3_AppInfo::*action)(engine::Ref*), float x, float y) {
        auto* b = new PopupButton(image, engine::Point(size.width * x, size.height * y));
        b->setClickSound("box_music/raw/box_click");
        b->setSelector(action, this);
        addChild(b);
    };
    button("box/appinfo/close.png", &BoxLayer3_AppInfo::close, 0.95f, 0.93f);
    button("box/appinfo/download.png", &BoxLayer3_AppInfo::download, 0.3f, 0.12f);
    button("box/appinfo/download_all.png", &BoxLayer3_AppInfo::downloadAll, 0.7f, 0.12f);
}

void BoxLayer3_AppInfo::close(engine::Ref*) {
    // Kept as the last step, because the pop-up may be destroyed by its own removal.
    removeSelf();
}

void BoxLayer3_AppInfo::download(engine::Ref*) {
    BoxLink::openMarketPage(appKey_);
}

void BoxLayer3_AppInfo::downloadAll(engine::Ref*) {
    lorimat::LMSystemUtil::launchMarketDownloadAll(BoxConst::SEARCH_KEYWORD);
}
