/*
 * Shows a sign that drops, tilts and then swings without end, and opens a link when a touch on it
 * ends. The constructor's action sequence hands over to shakeForever, and touchEnded looks up a
 * stored link for the language when it holds none.
 */
#include "hub/widgets/BoxLayer3_PlumCart.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/platform/UserDefault.h"
#include "framework/resource/LMValue.h"
#include "hub/launch/BoxUtil.h"
#include "hub/widgets/BoxLink.h"

BoxLayer3_PlumCart::BoxLayer3_PlumCart(const std::string& link)
    : BoxTouchSprite("box/plumcart.png", lorimat::LMValue::getPoint("box.layer3.plumcart")), link_(link) {
    setAnchorPoint(engine::Point(0.5f, 1.0f));
    const float height = getContentSize().height;
    runAction(engine::Sequence::create(engine::MoveBy::create(0.6f, engine::Point(0, -0.93f * height)),
                                       engine::RotateBy::create(4.0f, 10.0f),
                                       engine::CallFunc::create(this, &BoxLayer3_PlumCart::shakeForever)));
}

void BoxLayer3_PlumCart::shakeForever() {
    // The turn of +10 degrees after the drop makes this swing run between +10 and -10, centred on
    // upright.
    auto* swing = engine::RotateBy::create(8.0f, -20.0f);
    runAction(engine::RepeatForever::create(engine::Sequence::create(swing, swing->reverse())));
}

void BoxLayer3_PlumCart::touchEnded(const engine::Point&) {
    // Comes before the return for an empty link, so the grey tint goes away even when nothing
    // opens.
    restore();
    if (link_.empty())
        link_ = engine::UserDefault::getInstance()->getStringForKey("show_plum_cart_url_" + BoxUtil::getLang4Box());
    if (link_.empty()) return;
    event("plum_cart", link_);
    BoxLink::open(link_);
}
