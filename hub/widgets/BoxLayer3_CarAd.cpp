/*
 * Shows a stored advertisement picture as a touchable sprite and opens its link on release. Both
 * variants share one protected constructor and differ in key prefix and position key.
 */
#include "hub/widgets/BoxLayer3_CarAd.h"

#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMValue.h"
#include "hub/launch/BoxUtil.h"
#include "hub/net/BoxConst.h"
#include "hub/net/BoxServerText.h"
#include "hub/widgets/BoxLink.h"

std::string BoxLayer3_CarAd::imageFile(const std::string& keyPrefix) {
    std::string name = lorimat::LMSharePre::getString(keyPrefix + BoxUtil::getLang4Box());
    if (name.empty()) return "";
    return BoxServerText::pathInside(BoxConst::getSDCARD_IMG_PATH(), name);
}

BoxLayer3_CarAd::BoxLayer3_CarAd(const std::string& link) : BoxLayer3_CarAd("car_ad_img_", "box.layer3.cardad", link) {
    // Set for the moving picture alone: BoxLayer3_CarAd2 goes straight to the protected
    // constructor and keeps the default anchor.
    setAnchorPoint(engine::Point(0, 0));
}

BoxLayer3_CarAd::BoxLayer3_CarAd(const std::string& keyPrefix, const std::string& positionKey, const std::string& link)
    : BoxTouchSprite(imageFile(keyPrefix), lorimat::LMValue::getPoint(positionKey)), link_(link) {}

void BoxLayer3_CarAd::touchEnded(const engine::Point&) {
    click();
    restore();
    // Without a link the tap still clicks, but nothing is logged or opened.
    if (link_.empty()) return;
    event("Car_Ad_click", link_);
    BoxLink::open(link_);
}

BoxLayer3_CarAd2::BoxLayer3_CarAd2(const std::string& link)
    : BoxLayer3_CarAd("car_ad2_img_", "box.layer3.cardad2", link) {}
