// Frames and teardown of scenes whose nodes run actions, each beside a bare C++ floor timed in the same run.
//
// Counters: "x_bare" is the engine's time over the floor's (interleaved, so both see the same machine load);
// "x_half" is the engine's time at N over its time at N/2 from the same run (2 is linear).
#include "bench/BenchTiming.h"
#include "engine/Engine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace engine;
using Clock = ThreadCpuClock;

constexpr float kStep = 1.0f / 60;
constexpr float kSegment = 0.5f;

// Engine seconds per iteration by benchmark name and N, for the x_half counter.
std::map<std::pair<std::string, long>, double>& lastTimes() {
    static std::map<std::pair<std::string, long>, double> times;
    return times;
}

void reportScaling(benchmark::State& state, const std::string& name, double perIteration) {
    long n = static_cast<long>(state.range(0));
    lastTimes()[{name, n}] = perIteration;
    auto half = lastTimes().find({name, n / 2});
    if (half != lastTimes().end() && half->second > 0) state.counters["x_half"] = perIteration / half->second;
}

Action* movingSequence() {
    return RepeatForever::create(Sequence::create(
        MoveBy::create(kSegment, Point(40, 0)), RotateBy::create(kSegment, 90), ScaleTo::create(kSegment, 1.5f),
        MoveBy::create(kSegment, Point(-40, 0)), ScaleTo::create(kSegment, 1.0f)));
}

Point startOf(int i) {
    return Point(static_cast<float>(i % 64) * 16, static_cast<float>(i / 64) * 16);
}

Scene* movingScene(int count, std::vector<Node*>* nodes = nullptr) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        node->setContentSize(Size(32, 32));
        node->setPosition(startOf(i));
        node->runAction(movingSequence());
        layer->addChild(node, i % 7);
        if (nodes) nodes->push_back(node);
    }
    return scene;
}

// The floor: the same five segments written out by hand over a flat array.
struct BareNode {
    float x = 0, y = 0, rotation = 0, scale = 1;
    float startX = 0, startRotation = 0, startScale = 1;
    double elapsed = 0;
    int segment = -1;
};

void beginSegment(BareNode& n) {
    n.startX = n.x;
    n.startRotation = n.rotation;
    n.startScale = n.scale;
}

void applySegment(BareNode& n, float t) {
    switch (n.segment) {
    case 0:
        n.x = n.startX + 40 * t;
        break;
    case 1:
        n.rotation = n.startRotation + 90 * t;
        break;
    case 2:
        n.scale = n.startScale + (1.5f - n.startScale) * t;
        break;
    case 3:
        n.x = n.startX - 40 * t;
        break;
    default:
        n.scale = n.startScale + (1.0f - n.startScale) * t;
        break;
    }
}

void bareFrame(std::vector<BareNode>& nodes, float dt) {
    constexpr double kRound = 5 * kSegment;
    for (BareNode& n : nodes) {
        n.elapsed += dt;
        for (;;) {
            int reached = static_cast<int>((n.elapsed + 1e-6) / kSegment);
            // Each segment ends exactly at its value before the next one starts.
            while (n.segment < reached && n.segment < 5) {
                if (n.segment >= 0) applySegment(n, 1);
                ++n.segment;
                beginSegment(n);
            }
            if (n.segment < 5) break;
            n.elapsed -= kRound;
            n.segment = 0;
            beginSegment(n);
        }
        applySegment(n, static_cast<float>((n.elapsed - n.segment * kSegment) / kSegment));
    }
}

void BM_UpdateMovingNodes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    HeadlessDriver driver(Size(1024, 768), kStep);
    std::vector<Node*> nodes;
    Director::getInstance()->runWithScene(movingScene(count, &nodes));
    driver.advance(1);
    std::vector<BareNode> bare(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        bare[i].x = bare[i].startX = startOf(i).x;
        bare[i].y = startOf(i).y;
    }
    bareFrame(bare, kStep);

    auto [engineTime, bareTime] = timeInterleaved(
        state, [&] { driver.advance(1); },
        [&] {
            bareFrame(bare, kStep);
            benchmark::DoNotOptimize(bare.data());
        });
    // Both sides must have reached the same state, or the ratio means nothing.
    const Node* node = nodes[count / 2];
    const BareNode& b = bare[static_cast<size_t>(count / 2)];
    if (std::fabs(node->getPositionX() - b.x) > 0.05f || std::fabs(node->getRotation() - b.rotation) > 0.05f ||
        std::fabs(node->getScaleX() - b.scale) > 0.005f)
        state.SkipWithError("the engine and the floor disagree");

    auto iterations = static_cast<double>(state.iterations());
    state.counters["x_bare"] = bareTime > 0 ? engineTime / bareTime : 0;
    state.counters["ns_per_node"] = engineTime / iterations / count * 1e9;
    state.counters["bare_ns_per_node"] = bareTime / iterations / count * 1e9;
    reportScaling(state, "update", engineTime / iterations);
}
BENCHMARK(BM_UpdateMovingNodes)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(50000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The floor of teardown: as many heap objects, each owning a list of six more, freed.
struct BareAction {
    float values[8] = {};
};
struct BareTeardownNode {
    std::vector<std::unique_ptr<BareAction>> actions;
};

// Replaces a scene of `count` nodes made by `make` with an empty one, against freeing as many bare nodes that own
// `bareChildren` heap objects each; `built` may check the scene before it goes. Reports under `what`.
template <class MakeScene, class Built>
void timeTeardown(benchmark::State& state, HeadlessDriver& driver, MakeScene make, int bareChildren, Built built,
                  const char* what) {
    const int count = static_cast<int>(state.range(0));
    double engineTime = 0, bareTime = 0;
    for (auto _ : state) {
        Director::getInstance()->replaceScene(make(count));
        driver.advance(2);
        built();
        std::vector<std::unique_ptr<BareTeardownNode>> bare;
        for (int i = 0; i < count; ++i) {
            auto node = std::make_unique<BareTeardownNode>();
            for (int a = 0; a < bareChildren; ++a)
                node->actions.push_back(std::make_unique<BareAction>());
            bare.push_back(std::move(node));
        }

        auto t0 = Clock::now();
        Director::getInstance()->replaceScene(Scene::create());
        driver.advance(1);
        auto t1 = Clock::now();
        bare.clear();
        auto t2 = Clock::now();
        benchmark::ClobberMemory();
        engineTime += seconds(t1 - t0);
        bareTime += seconds(t2 - t1);
        state.SetIterationTime(seconds(t1 - t0));
    }
    auto iterations = static_cast<double>(state.iterations());
    state.counters["x_bare"] = bareTime > 0 ? engineTime / bareTime : 0;
    state.counters["ms"] = engineTime / iterations * 1e3;
    reportScaling(state, what, engineTime / iterations);
}

void BM_ReplaceSceneOfMovingNodes(benchmark::State& state) {
    HeadlessDriver driver(Size(1024, 768), kStep);
    Director::getInstance()->runWithScene(Scene::create());
    driver.advance(1);
    auto make = [](int count) { return movingScene(count); };
    timeTeardown(
        state, driver, make, 6, [] {}, "teardown");
    if (Director::getInstance()->getActionManager()->numberOfRunningActions() != 0)
        state.SkipWithError("actions left after the replace");
}
BENCHMARK(BM_ReplaceSceneOfMovingNodes)
    ->Arg(2000)
    ->Arg(10000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A node with a per-frame update and a timed callback.
class ScheduledNode : public Node {
public:
    static ScheduledNode* create() { return static_cast<ScheduledNode*>((new ScheduledNode)->autorelease()); }
    void update(float dt) override { elapsed += dt; }
    void tick(float) { ++ticks; }
    float elapsed = 0;
    int ticks = 0;
};

Scene* scheduledScene(int count) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < count; ++i) {
        ScheduledNode* node = ScheduledNode::create();
        node->setPosition(startOf(i));
        // Mixed priorities, so the per-frame list is sorted and not in order of scheduling.
        node->scheduleUpdateWithPriority(i % 5 - 2);
        node->schedule(selector(node, &ScheduledNode::tick), 0.25f);
        layer->addChild(node, i % 7);
    }
    return scene;
}

// The floor: as many heap objects, each owning two more (its update and its timer), freed.
void BM_ReplaceSceneOfScheduledNodes(benchmark::State& state) {
    const size_t count = static_cast<size_t>(state.range(0));
    HeadlessDriver driver(Size(1024, 768), kStep);
    Director::getInstance()->runWithScene(Scene::create());
    driver.advance(1);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    const size_t before = scheduler->scheduledCount();
    auto built = [&] {
        if (scheduler->scheduledCount() != before + 2 * count)
            state.SkipWithError("schedules missing before the replace");
    };
    timeTeardown(state, driver, scheduledScene, 2, built, "scheduled teardown");
    if (scheduler->scheduledCount() != before) state.SkipWithError("schedules left after the replace");
}
BENCHMARK(BM_ReplaceSceneOfScheduledNodes)
    ->Arg(2000)
    ->Arg(10000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
