/*
 * Shows the text stored for the language at construction, greys it while pressed and turns it
 * black on release.
 */
#include "hub/widgets/BoxLayer3_AdWord.h"

#include "framework/Util/LMSharePre.h"
#include "hub/launch/BoxUtil.h"
#include "hub/widgets/BoxLink.h"
#include "hub/widgets/BoxTouchSprite.h"

BoxLayer3_AdWord::BoxLayer3_AdWord(const std::string& link)
    : lorimat::LMLabel(lorimat::LMSharePre::getString("ad_word_" + BoxUtil::getLang4Box()), 18, engine::Size(350, 50)),
      link_(link) {
    setTouchEnabled(true, 0);
}

bool BoxLayer3_AdWord::touchBegan(const engine::Point&) {
    setColor(engine::Color3B(150, 150, 150));
    return true;
}

void BoxLayer3_AdWord::touchEnded(const engine::Point&) {
    BoxTouchSprite::click();
    setColor(engine::Color3B(0, 0, 0));
    // Without a link the label still clicks and recolours, but opens nothing.
    if (!link_.empty()) BoxLink::open(link_);
}
