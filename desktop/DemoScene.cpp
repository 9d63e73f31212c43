/*
 * Builds a small interactive layer from sample assets and wraps it in a scene. create() hands out
 * a scene only after build() has succeeded, so the touch and key handlers can use button_ and
 * status_ without null checks. Assets are loaded by relative names, so setSearchPaths() has to run
 * before create(). A touch goes through touchBegan(), which presses the button and counts, and
 * then through touchEnded() or touchCancelled(), which both release it through press().
 */
#include "desktop/DemoScene.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/Animation.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

namespace desktop {
namespace {

const char* const kSheet = "demo/walker.plist";
const char* const kFont = "fonts/DejaVuSans.ttf";
const char* const kButton = "demo/button.png";
const char* const kButtonDown = "demo/button_down.png";
const char* const kClick = "demo/click.ogg";
const char* const kHello = "demo/hello.ogg";

} // namespace

// The language folder is listed ahead of English: "de" gives "Lang/de/", "Lang/en/", while "en" or
// an empty string gives "Lang/en/" alone, so that folder is never listed twice.
void DemoScene::setSearchPaths(const std::string& lang) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({"resource-android/", "config-android/"});
    std::vector<std::string> folders;
    if (!lang.empty() && lang != "en") folders.push_back("Lang/" + lang + "/");
    folders.push_back("Lang/en/");
    files->setSearchResolutionsOrder(folders);
}

engine::Scene* DemoScene::create() {
    auto* layer = new DemoScene();
    // build() runs only if init() succeeded. On failure the reference from new is still held here,
    // so release() drops the half-built layer.
    if (!layer->init() || !layer->build()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

bool DemoScene::build() {
    using namespace engine;
    const Point center(512, 384);
    Sprite* background = Sprite::create("demo/background.jpg");
    // The sheet has to be loaded before the lookups by frame name further down.
    if (!background || !SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet)) {
        log("DEMO: the demo's assets are missing (build the \"assets\" target)");
        return false;
    }
    background->setPosition(center);
    // Drawing order: the background at -1 lies behind everything, title and star are at 1, the
    // walker at 2, button and status line at 3.
    addChild(background, -1);

    LabelTTF* title = LabelTTF::create("Lorimat desktop host", kFont, 44);
    title->setColor(Color3B(30, 50, 90));
    title->setPosition(Point(512, 700));
    addChild(title, 1);

    Sprite* ground = Sprite::createWithSpriteFrameName(std::string(kSheet) + "@ground.png");
    ground->setPosition(Point(512, 250));
    ground->setScaleX(2.6f);
    addChild(ground);

    // The walk: four sheet frames in a loop, to and fro along the ground.
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= 4; ++i) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(std::string(kSheet) + "@walker_" +
                                                                                   std::to_string(i) + ".png");
        // A missing frame is skipped, so the animation gets shorter instead of holding a null
        // entry.
        if (frame) frames.push_back(frame);
    }
    Sprite* walker = Sprite::createWithSpriteFrame(frames.empty() ? nullptr : frames[0]);
    if (!walker) return false;
    walker->setPosition(Point(212, 354));
    // Runs alongside the movement below: this action changes only the image, four frames of 0.15 s
    // making a 0.6 s cycle.
    walker->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.15f))));
    // Each call makes a separate action with its own copy of the flag, so one sequence can hold
    // both turns.
    auto turn = [walker](bool back) {
        return CallFunc::create(CallSelector([walker, back]() { walker->setFlipX(back); }, "turn", walker));
    };
    // The walker goes from x 212 to 812 in 3 s, flips, comes back in 3 s and flips again. The two
    // moves cancel out, so the loop doesn't drift.
    walker->runAction(RepeatForever::create(Sequence::create(MoveBy::create(3, Point(600, 0)), turn(true),
                                                             MoveBy::create(3, Point(-600, 0)), turn(false))));
    addChild(walker, 2);

    Sprite* star = Sprite::createWithSpriteFrameName(std::string(kSheet) + "@star.png");
    star->setPosition(Point(880, 560));
    star->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    addChild(star, 1);

    button_ = Sprite::create(kButton);
    // press() and touchBegan() dereference the button, so the build ends here without one.
    if (!button_) return false;
    button_->setPosition(Point(512, 128));
    addChild(button_, 3);

    status_ = LabelTTF::create("Tap the button", kFont, 28);
    status_->setColor(Color3B(20, 20, 20));
    status_->setPosition(Point(512, 40));
    addChild(status_, 3);

    AudioEngine::getInstance()->preloadEffect(kClick);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void DemoScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    engine::AudioEngine::getInstance()->playEffect(kHello);
}

void DemoScene::setStatus(const std::string& text) {
    status_->setString(text);
}

// Repeated calls with the same state do nothing, so the texture is looked up only on a change. If
// the image can't be loaded the old one stays, but the scale still shows the press.
void DemoScene::press(bool down) {
    if (down == pressed_) return;
    pressed_ = down;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(down ? kButtonDown : kButton);
    if (texture) button_->setTexture(texture);
    button_->setScale(down ? 0.94f : 1.0f);
}

bool DemoScene::touchBegan(engine::Touch* touch) {
    // The bounding box is in the coordinates of the button's parent, so the touch is converted to
    // that space and not to the button's own. A touch outside is declined with nothing changed.
    if (!button_->boundingBox().containsPoint(button_->getParent()->convertTouchToNodeSpace(touch))) return false;
    press(true);
    // Counted when the finger goes down, so a touch that is later cancelled stays in the count.
    ++taps_;
    engine::AudioEngine::getInstance()->playEffect(kClick);
    setStatus("Taps: " + std::to_string(taps_));
    return true;
}

void DemoScene::touchEnded(engine::Touch*) {
    press(false);
}
void DemoScene::touchCancelled(engine::Touch*) {
    press(false);
}
void DemoScene::keyBackClicked() {
    setStatus("Back key");
}
void DemoScene::keyMenuClicked() {
    setStatus("Menu key");
}

} // namespace desktop
