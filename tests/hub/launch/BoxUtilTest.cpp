/*
 * Checks what BoxUtil puts on the screen: the return button with its bobbing figure, and the
 * loading screen that runGame() shows before the game. The button tests need a current view first,
 * so they run a plain controller and then look for the button among that view's children. The
 * runGame() tests start without a scene, because runGame() supplies the first one. Where a test
 * has several cases, it replaces the whole driver between them.
 */
#include "hub/support/HubSceneFixture.h"

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/LayerColor.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "hub/launch/BoxUtil.h"
#include "hub/launch/RunGameLoading.h"

#include <cmath>

using hubtest::HubSceneFixture;

namespace {

class BoxUtilTest : public HubSceneFixture {
protected:
    // The frame has to pass before the view is fetched, so that the scene is really running. The
    // view belongs to that scene and must not be used after the driver is reset.
    lorimat::LMView* showPlainScreen() {
        lorimat::LMDirector::getInstance()->runWithScene(lorimat::LMScene::create(new lorimat::LMController));
        driver->advance();
        return lorimat::LMDirector::getInstance()->getView();
    }
    // Looks at direct children only and returns the first button, or null when there is none.
    static lorimat::LMButton* returnButton(lorimat::LMView* view) {
        for (engine::Node* child : view->getChildren())
            if (auto* button = dynamic_cast<lorimat::LMButton*>(child)) return button;
        return nullptr;
    }
};

TEST_F(BoxUtilTest, TheReturnButtonStandsTopLeftOfTheDesign) {
    struct Case {
        const char* values;
        engine::Point position;
    } cases[] = {{nullptr, {61, 714}}, {"design960.xml", {57, 595}}};
    // A null name keeps the default 1024 x 768 design; design960.xml switches to a design with its
    // own button position.
    for (const Case& c : cases) {
        if (c.values) loadValues(c.values);
        lorimat::LMView* view = showPlainScreen();
        ASSERT_NE(view, nullptr);
        BoxUtil::addReturnButton();
        lorimat::LMButton* button = returnButton(view);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPosition(), c.position);
        EXPECT_EQ(button->getImage(), "box/btn_return.png");
        // The old engine is destroyed before the new one is built. Assigning the result of
        // make_unique directly would construct the second driver while the first was still alive.
        driver.reset();
        driver = std::make_unique<engine::HeadlessDriver>();
    }
}

// Positions are fractions of the button's own size, measured from its content size, so they hold
// for any picture size.
TEST_F(BoxUtilTest, ThePandaSitsOnTheButtonAndTheFigureBobsAFifthOfItsHeight) {
    lorimat::LMView* view = showPlainScreen();
    BoxUtil::addReturnButton();
    lorimat::LMButton* button = returnButton(view);
    ASSERT_NE(button, nullptr);
    const engine::Size size = button->getContentSize();
    const std::vector<engine::Node*>& children = button->getChildren();
    ASSERT_EQ(children.size(), 2u);
    auto* panda = dynamic_cast<lorimat::LMSprite*>(children[0]);
    auto* figure = dynamic_cast<lorimat::LMSprite*>(children[1]);
    ASSERT_TRUE(panda && figure);
    EXPECT_EQ(panda->getImage(), "box/xiongmao.png");
    EXPECT_EQ(panda->getPosition(), engine::Point(size.width * 60 / 100, size.height * 62 / 100));
    EXPECT_FLOAT_EQ(panda->getScale(), 0.9f);
    EXPECT_EQ(figure->getImage(), "box/yangjingback.png");
    // Kept as the base of the movement: the heights below are all offsets from this point.
    const engine::Point rest(size.width * 14 / 100, size.height * 50 / 100);
    EXPECT_EQ(figure->getPosition(), rest);

    // One bob takes 1.2 s, half of it up and half down. For a button 100 high the figure is 20
    // above rest after 0.6 s, back at rest after 1.2 s, and 10 above after 1.5 s. The last value
    // shows that the movement repeats; it is taken in mid-move, hence the wider tolerance.
    driver->advanceTime(0.6f);
    EXPECT_NEAR(figure->getPositionY(), rest.y + size.height / 5, 0.01);
    driver->advanceTime(0.6f);
    EXPECT_NEAR(figure->getPositionY(), rest.y, 0.01);
    driver->advanceTime(0.3f);
    EXPECT_NEAR(figure->getPositionY(), rest.y + size.height / 10, 0.5);
}

// The loading screen is still current after 0.55 s and gone after 0.65 s. The further 0.6 s
// outlasts the cross-fade.
TEST_F(BoxUtilTest, RunGameShowsTheLoadingScreenThenCrossFadesIntoTheNamedController) {
    loadValues("app_plain.xml");
    BoxUtil::runGame();
    driver->advance();
    auto* loading = dynamic_cast<RunGameLoading*>(current());
    ASSERT_NE(loading, nullptr);
    // The loading screen asks for no advertisement: both its layout and its size are 0.
    EXPECT_EQ(loading->getAdLayout(), 0);
    EXPECT_EQ(loading->getAdSize(), 0);
    // White full screen under the loading picture at "center".
    const std::vector<engine::Node*>& children = loading->getView()->getChildren();
    ASSERT_EQ(children.size(), 2u);
    auto* white = dynamic_cast<engine::LayerColor*>(children[0]);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(white->getOpacity(), 255);
    EXPECT_EQ(white->getContentSize(), engine::Size(1024, 768));
    auto* picture = dynamic_cast<lorimat::LMSprite*>(children[1]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getImage(), "loading.png");
    EXPECT_EQ(picture->getPosition(), engine::Point(512, 384));

    driver->advanceTime(0.55f);
    EXPECT_EQ(current(), loading);
    driver->advanceTime(0.1f);
    ASSERT_NE(current(), loading);
    EXPECT_EQ(current()->getClass()->getName(), "LMController");
    EXPECT_NE(dynamic_cast<engine::TransitionCrossFade*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    driver->advanceTime(0.6f);
    // The cast is to the base class, so a transition of another kind still running would fail as
    // well.
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

// A name that is not registered and a class that is not a controller are treated alike. After a
// single frame the blank LMController is already current, so no loading screen comes first.
TEST_F(BoxUtilTest, RunGameWithoutAControllerToMakeRunsABlankScreen) {
    for (const char* values : {"app_unregistered.xml", "app_notacontroller.xml"}) {
        loadValues(values);
        BoxUtil::runGame();
        driver->advance();
        ASSERT_NE(current(), nullptr) << values;
        EXPECT_EQ(dynamic_cast<RunGameLoading*>(current()), nullptr) << values;
        EXPECT_EQ(current()->getClass()->getName(), "LMController") << values;
        // The next runGame() again has to start on an engine without a scene.
        driver.reset();
        driver = std::make_unique<engine::HeadlessDriver>();
    }
}

} // namespace
