// One headless frame (no drawing) of a scene whose nodes each run a move, turn and scale sequence.
#include "engine/Engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

void BM_FrameOfMovingNodes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    HeadlessDriver driver(Size(1024, 768));
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        node->setContentSize(Size(32, 32));
        node->setPosition(Point(static_cast<float>(i % 64) * 16, static_cast<float>(i / 64) * 16));
        node->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(0.5f, Point(40, 0)), RotateBy::create(0.5f, 90), ScaleTo::create(0.5f, 1.5f),
            MoveBy::create(0.5f, Point(-40, 0)), ScaleTo::create(0.5f, 1.0f))));
        layer->addChild(node, i % 7);
    }
    Director::getInstance()->runWithScene(scene);
    driver.advance(1);

    for (auto _ : state)
        driver.advance(1);

    state.counters["nodes"] = count;
    // Seconds per node, printed with an SI prefix (n = ns).
    state.counters["time_per_node"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfMovingNodes)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
