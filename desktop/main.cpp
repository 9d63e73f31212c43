// Temporary host: runs the engine's frame loop headless on a small scene of moving nodes.
#include "engine/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace engine;

int main(int argc, char** argv) {
    unsigned frames = 120;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = static_cast<unsigned>(std::atoi(argv[++i]));
    }

    HeadlessDriver driver(Size(1024, 768));
    Director* director = Director::getInstance();
    GLView::getInstance()->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    director->setProjection(Projection::TwoD);

    Scene* scene = Scene::create();
    LayerColor* background = LayerColor::create(Color4B(40, 60, 90, 255));
    scene->addChild(background, -1);
    const int count = 8;
    for (int i = 0; i < count; ++i) {
        LayerColor* box = LayerColor::create(Color4B(200, 120, 40, 255), 40, 40);
        box->ignoreAnchorPointForPosition(false);
        box->setPosition(Point(100.f + 100.f * i, 200.f));
        box->runAction(RepeatForever::create(Sequence::create(
            Spawn::create(MoveBy::create(0.5f, Point(0, 200)), RotateBy::create(0.5f, 90)),
            ScaleTo::create(0.25f, 1.5f), MoveBy::create(0.5f, Point(0, -200)), ScaleTo::create(0.25f, 1.0f))));
        scene->addChild(box, i, 100 + i);
    }
    director->runWithScene(scene);

    int taps = 0;
    scene->schedule(Callback<float>([&taps](float) { ++taps; }, "count", nullptr), 1.0f);
    driver.advance(frames);

    std::printf("lorimat-host: ran %lu frames (%.3f s simulated), %d nodes, %zu running actions, %d one-second "
                "ticks\n",
                director->getTotalFrames(), director->getTotalTime(), count + 1,
                director->getActionManager()->numberOfRunningActions(), taps);
    for (int i = 0; i < count; ++i) {
        Node* box = scene->getChildByTag(100 + i);
        std::printf("  box %d at (%.1f, %.1f) scale %.2f rotation %.1f\n", i, box->getPositionX(), box->getPositionY(),
                    box->getScale(), box->getRotation());
    }
    return 0;
}
