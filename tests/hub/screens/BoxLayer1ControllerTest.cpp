#include "hub/support/HubSceneFixture.h"

#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "framework/Util/LMDateUtil.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "hub/screens/BoxLayer1Controller.h"

#include <ctime>

using hubtest::HubSceneFixture;

namespace {

class BoxLayer1ControllerTest : public HubSceneFixture {};

TEST_F(BoxLayer1ControllerTest, AWhiteScreenWithTheLogoAndThisYearsCopyright) {
    lorimat::LMDirector::getInstance()->runWithScene(lorimat::LMScene::create(new BoxLayer1Controller));
    driver->advance();
    const std::vector<engine::Node*>& children = lorimat::LMDirector::getInstance()->getView()->getChildren();
    // Must be an ASSERT: the lines below index children 0 to 2, which would run past the end of a
    // shorter list.
    ASSERT_EQ(children.size(), 3u);
    auto* white = dynamic_cast<engine::LayerColor*>(children[0]);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getColor(), engine::Color3B(255, 255, 255));
    auto* logo = dynamic_cast<lorimat::LMSprite*>(children[1]);
    ASSERT_TRUE(logo && logo->hasImage());
    // The middle of the 1024 by 768 design area: 1024 / 2 = 512 and 768 / 2 = 384.
    EXPECT_EQ(logo->getPosition(), engine::Point(512, 384));
    auto* line = dynamic_cast<engine::LabelTTF*>(children[2]);
    ASSERT_NE(line, nullptr);
    std::time_t now = std::time(nullptr);
    // tm_year counts from 1900, so 113 becomes "2013". The year comes from the system clock, which
    // setNow() does not touch.
    std::string year = std::to_string(std::localtime(&now)->tm_year + 1900);
    EXPECT_NE(line->getString().find(year), std::string::npos) << line->getString();
}

} // namespace
