// The manager runs the frames inside one part of a repeated sequence from its own record of the clock. These
// tests hold it to stepping the same actions by hand: the same values, bit for bit, whatever reads or changes
// the actions between and during frames.
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>

namespace {

using namespace engine;

// An interval that calls back on every update, to act from inside a frame.
class Probe : public ActionInterval {
public:
    static Probe* create(float duration, std::function<void(Probe*, float)> onUpdate) {
        return autoreleased(new Probe(duration, std::move(onUpdate)));
    }
    Probe* copy() const override { return create(duration_, onUpdate_); }
    void update(float t) override {
        if (onUpdate_) onUpdate_(this, t);
    }

private:
    Probe(float duration, std::function<void(Probe*, float)> onUpdate)
        : ActionInterval(duration), onUpdate_(std::move(onUpdate)) {}
    std::function<void(Probe*, float)> onUpdate_;
};

struct State {
    float x, y, rotation, scaleX, scaleY;
    bool operator==(const State& other) const {
        return x == other.x && y == other.y && rotation == other.rotation && scaleX == other.scaleX &&
               scaleY == other.scaleY;
    }
};

State stateOf(const Node* node) {
    return {node->getPositionX(), node->getPositionY(), node->getRotation(), node->getScaleX(), node->getScaleY()};
}

std::ostream& operator<<(std::ostream& out, const State& s) {
    return out << "(" << s.x << ", " << s.y << ") rot " << s.rotation << " scale " << s.scaleX << "/" << s.scaleY;
}

// Frame lengths from a fixed seed: mostly a 60th of a second, some zero, some long enough to jump over parts.
std::vector<float> frameLengths(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<float> lengths;
    for (size_t i = 0; i < count; ++i) {
        unsigned pick = random() % 20;
        lengths.push_back(pick == 0 ? 0.f : pick == 1 ? 0.9f + static_cast<float>(random() % 100) / 100 : 1.f / 60);
    }
    return lengths;
}

// One action run by a manager on one node, and its copy stepped by hand on another, as the manager would.
class Twins {
public:
    explicit Twins(Action* action) : run_(action), hand_(action->copy()) {
        run_->retain();
        hand_->retain();
        managed_->retain();
        stepped_->retain();
        manager_.addAction(run_, managed_, false);
        hand_->startWithTarget(stepped_);
    }
    ~Twins() {
        manager_.removeAllActions();
        run_->release();
        hand_->release();
        managed_->release();
        stepped_->release();
    }
    void frame(float dt) {
        manager_.update(dt);
        if (!handDone_) {
            hand_->step(dt);
            if (hand_->isDone()) {
                hand_->stop();
                handDone_ = true;
            }
        }
    }
    ActionManager& manager() { return manager_; }
    Node* managed() { return managed_; }
    Node* stepped() { return stepped_; }
    Action* run() { return run_; }
    Action* hand() { return hand_; }
    bool handDone() const { return handDone_; }

private:
    ActionManager manager_;
    Action* run_;
    Action* hand_;
    Node* managed_ = Node::create();
    Node* stepped_ = Node::create();
    bool handDone_ = false;
};

// The inner interval of a repeat, or the action itself.
ActionInterval* clockOf(Action* action) {
    if (auto* repeat = dynamic_cast<RepeatForever*>(action)) return repeat->getInnerAction();
    return dynamic_cast<ActionInterval*>(action);
}

struct LaneCase {
    const char* name;
    std::function<Action*()> make;
};

std::vector<LaneCase> laneCases() {
    auto parts = [] {
        return Sequence::create(MoveBy::create(0.5f, Point(40, 0)), RotateBy::create(0.25f, 90),
                                ScaleTo::create(0.5f, 1.5f), DelayTime::create(0.1f),
                                MoveBy::create(0.3f, Point(-40, 12)), ScaleTo::create(0.5f, 1.0f));
    };
    return {
        {"repeated sequence", [=] { return RepeatForever::create(parts()); }},
        {"sequence", [=] { return parts(); }},
        {"repeated move", [] { return RepeatForever::create(MoveBy::create(0.7f, Point(10, 5))); }},
        {"move", [] { return MoveBy::create(2.5f, Point(10, 5)); }},
        {"every kind of part",
         [] {
             return RepeatForever::create(Sequence::create(
                 MoveTo::create(0.3f, Point(50, 60)), RotateTo::create(0.2f, 200), ScaleBy::create(0.3f, 1.2f, 0.8f),
                 JumpBy::create(0.4f, Point(10, 0), 5, 2), RotateBy::create(0.2f, -30), ScaleTo::create(0.2f, 1),
                 MoveBy::create(0.3f, Point(-5, 3)), FadeTo::create(0.2f, 100)));
         }},
        {"repeated ease of a sequence", [=] { return RepeatForever::create(EaseInOut::create(parts(), 2)); }},
        {"instant and empty parts between",
         [] {
             return RepeatForever::create(Sequence::create(CallFunc::create([] {}), MoveBy::create(0.2f, Point(3, 0)),
                                                           MoveBy::create(0, Point(0, 1)), Show::create(),
                                                           RotateBy::create(0.4f, 30)));
         }},
        {"sequence in a sequence",
         [=] { return RepeatForever::create(Sequence::create(parts(), RotateBy::create(0.3f, -45), parts())); }},
        {"repeated overshooting ease of a sequence",
         [=] { return RepeatForever::create(EaseBackIn::create(parts())); }},
        {"repeated repeat of a sequence", [=] { return RepeatForever::create(Repeat::create(parts(), 2)); }},
        {"repeated spawn", [=] { return RepeatForever::create(Spawn::create(parts(), RotateBy::create(1.2f, 30))); }},
    };
}

TEST(ActionManagerTest, FramesMatchStepsByHandBitForBit) {
    for (const LaneCase& c : laneCases()) {
        for (unsigned seed : {1u, 2u}) {
            SCOPED_TRACE(c.name);
            Twins twins(c.make());
            std::vector<float> lengths = frameLengths(600, seed);
            for (size_t frame = 0; frame < lengths.size(); ++frame) {
                twins.frame(lengths[frame]);
                ASSERT_EQ(stateOf(twins.managed()), stateOf(twins.stepped())) << "frame " << frame;
                ASSERT_EQ(twins.manager().numberOfRunningActions(), twins.handDone() ? 0u : 1u) << "frame " << frame;
            }
        }
    }
}

// Between frames, outside code reads the clock, changes the duration or drives the sequence itself; each twin
// gets the same calls.
TEST(ActionManagerTest, ReadsAndChangesBetweenFramesSeeTheTrueClock) {
    for (const LaneCase& c : laneCases()) {
        SCOPED_TRACE(c.name);
        Twins twins(c.make());
        ActionInterval* run = clockOf(twins.run());
        ActionInterval* hand = clockOf(twins.hand());
        ASSERT_TRUE(run && hand);
        int calls = 0;
        std::vector<float> lengths = frameLengths(400, 3);
        for (size_t frame = 0; frame < lengths.size(); ++frame) {
            twins.frame(lengths[frame]);
            // Each call is made where the clock is held by the manager, as it is in most frames.
            if (frame % 7 == 3 && run->isLent()) {
                ASSERT_EQ(run->getElapsed(), hand->getElapsed()) << "frame " << frame;
                ASSERT_FALSE(run->isLent());
                ASSERT_EQ(run->isDone(), hand->isDone()) << "frame " << frame;
                ++calls;
            }
            if (frame % 50 == 5 && run->isLent()) {
                run->setDuration(run->getDuration() * 1.1f);
                hand->setDuration(hand->getDuration() * 1.1f);
                ++calls;
            }
            if (frame % 50 == 30 && run->isLent()) {
                run->update(0.3f);
                hand->update(0.3f);
                ++calls;
            }
            // The parts of a sequence, the current one among them, updated from outside.
            auto* runSequence = dynamic_cast<Sequence*>(run);
            if (frame % 10 == 7 && runSequence && run->isLent()) {
                const auto& runParts = runSequence->getActions();
                const auto& handParts = dynamic_cast<Sequence*>(hand)->getActions();
                for (size_t i = 0; i < runParts.size(); ++i) {
                    // Only the current part may be held by the manager.
                    if (!runParts[i]->getTarget()) {
                        ASSERT_FALSE(runParts[i]->isLent()) << "part " << i;
                        continue;
                    }
                    runParts[i]->update(0.5f);
                    handParts[i]->update(0.5f);
                }
                ++calls;
            }
            // The current part stopped from outside: it updates nothing until the sequence moves on.
            if (frame % 50 == 45 && runSequence && run->isLent()) {
                const auto& runParts = runSequence->getActions();
                const auto& handParts = dynamic_cast<Sequence*>(hand)->getActions();
                for (size_t i = 0; i < runParts.size(); ++i) {
                    if (!runParts[i]->getTarget() || dynamic_cast<Sequence*>(runParts[i])) continue;
                    runParts[i]->stop();
                    handParts[i]->stop();
                }
                ++calls;
            }
            if (frame % 50 == 40 && run->isLent()) {
                run->startWithTarget(twins.managed());
                hand->startWithTarget(twins.stepped());
                ++calls;
            }
            ASSERT_EQ(stateOf(twins.managed()), stateOf(twins.stepped())) << "frame " << frame;
        }
        EXPECT_GE(calls, 5);
    }
}

// A part that, from inside its update, reads the clock, pauses its node or stops its own action.
TEST(ActionManagerTest, APartActingFromInsideItsUpdate) {
    struct Inside {
        const char* name;
        std::function<void(Probe*, float)> act;
    };
    auto sequenceOf = [](Probe* probe) -> ActionInterval* {
        return dynamic_cast<RepeatForever*>(probe->getOriginalTarget()->getActionByTag(7))->getInnerAction();
    };
    const std::vector<Inside> cases = {
        {"reads the sequence's clock", [=](Probe* probe, float) { sequenceOf(probe)->getElapsed(); }},
        {"moves its node", [](Probe* probe, float t) { probe->getOriginalTarget()->setPositionY(t); }},
        {"ends the sequence's duration",
         [=](Probe* probe, float t) {
             if (t > 0.5f) sequenceOf(probe)->setDuration(0);
         }},
        // The repeat's step still starts the next round after its own removal.
        {"shortens the sequence and stops its action",
         [=](Probe* probe, float t) {
             Node* node = probe->getOriginalTarget();
             if (t < 0.5f || !node->getActionByTag(7)) return;
             sequenceOf(probe)->setDuration(0.5f);
             node->stopAllActions();
         }},
    };
    for (const Inside& c : cases) {
        SCOPED_TRACE(c.name);
        Node* managed = Node::create();
        Node* stepped = Node::create();
        auto make = [&] {
            Action* action = RepeatForever::create(Sequence::create(
                MoveBy::create(0.3f, Point(5, 0)), Probe::create(0.5f, c.act), RotateBy::create(0.2f, 10)));
            action->setTag(7);
            return action;
        };
        // Both run by the director's manager, so the probe finds its sequence either way; the second one's node
        // is paused there and stepped by hand.
        ActionManager* manager = Director::getInstance()->getActionManager();
        Action* run = make();
        run->retain();
        manager->addAction(run, managed, false);
        Action* hand = make();
        hand->retain();
        manager->addAction(hand, stepped, true);
        for (int frame = 0; frame < 300; ++frame) {
            const float dt = 1.f / 60;
            manager->update(dt);
            if (stepped->numberOfRunningActions() > 0) hand->step(dt);
            ASSERT_EQ(stateOf(managed), stateOf(stepped)) << "frame " << frame;
        }
        managed->stopAllActions();
        stepped->stopAllActions();
        run->release();
        hand->release();
    }
}

// The node's second action stops with it.
TEST(ActionManagerTest, APartThatStopsItsActionOrPausesItsNode) {
    for (bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "pauses" : "stops");
        Node* node = Node::create();
        node->retain();
        int updates = 0, updatesWhenActed = -1;
        float rotationWhenActed = -1;
        Action* action = RepeatForever::create(
            Sequence::create(MoveBy::create(0.2f, Point(5, 0)),
                             Probe::create(0.5f,
                                           [&](Probe*, float t) {
                                               ++updates;
                                               if (t < 0.5f || updatesWhenActed >= 0) return;
                                               updatesWhenActed = updates;
                                               rotationWhenActed = node->getRotation();
                                               if (pause) {
                                                   Director::getInstance()->getActionManager()->pauseTarget(node);
                                               } else {
                                                   node->stopAllActions();
                                               }
                                           }),
                             MoveBy::create(0.2f, Point(0, 5))));
        action->retain();
        Director::getInstance()->getActionManager()->addAction(action, node, false);
        Director::getInstance()->getActionManager()->addAction(RepeatForever::create(RotateBy::create(1, 90)), node,
                                                               false);
        for (int frame = 0; frame < 120; ++frame)
            Director::getInstance()->getActionManager()->update(1.f / 60);
        // Nothing ran after the probe acted, half-way through its time.
        EXPECT_GE(updatesWhenActed, 14);
        EXPECT_EQ(updates, updatesWhenActed);
        EXPECT_EQ(node->getPositionX(), 5.f);
        EXPECT_EQ(node->getPositionY(), 0.f);
        EXPECT_GT(rotationWhenActed, 0.f);
        EXPECT_EQ(node->getRotation(), rotationWhenActed);
        EXPECT_EQ(node->numberOfRunningActions(), pause ? 2u : 0u);
        Director::getInstance()->getActionManager()->removeAllActionsFromTarget(node);
        node->release();
        action->release();
    }
}

TEST(ActionManagerTest, PausedFramesAndACleanupKeepTheClock) {
    Twins twins(laneCases()[0].make());
    std::vector<float> lengths = frameLengths(200, 5);
    for (size_t frame = 0; frame < lengths.size(); ++frame) {
        if (frame == 40) twins.manager().pauseTarget(twins.managed());
        if (frame == 60) twins.manager().resumeTarget(twins.managed());
        if (frame >= 40 && frame < 60) {
            twins.manager().update(lengths[frame]);
            continue;
        }
        twins.frame(lengths[frame]);
        ASSERT_EQ(stateOf(twins.managed()), stateOf(twins.stepped())) << "frame " << frame;
    }
    // A cleanup stops the action; read during the cleanup and after it, its clock is where the frames left it.
    ActionInterval* run = clockOf(twins.run());
    ActionInterval* hand = clockOf(twins.hand());
    for (bool readDuringCleanup : {true, false}) {
        ASSERT_TRUE(run->isLent());
        twins.manager().beginCleanup();
        twins.manager().removeAllActionsFromTarget(twins.managed());
        if (readDuringCleanup) {
            EXPECT_EQ(run->getElapsed(), hand->getElapsed());
        }
        twins.manager().endCleanup();
        EXPECT_FALSE(run->isLent());
        EXPECT_EQ(run->getElapsed(), hand->getElapsed());
        if (readDuringCleanup) {
            twins.manager().addAction(twins.run(), twins.managed(), false);
            twins.hand()->startWithTarget(twins.stepped());
            for (int frame = 0; frame < 10; ++frame)
                twins.frame(1.f / 60);
        }
    }
    EXPECT_EQ(twins.manager().numberOfRunningActions(), 0u);
    // And it runs again from the start, as its twin does.
    twins.manager().addAction(twins.run(), twins.managed(), false);
    twins.hand()->startWithTarget(twins.stepped());
    for (float dt : frameLengths(100, 6)) {
        twins.frame(dt);
        ASSERT_EQ(stateOf(twins.managed()), stateOf(twins.stepped()));
    }
}

// Frames that end a few microseconds short of the clock's end, where the float time and the tolerance decide.
TEST(ActionManagerTest, FramesAtTheEdgeOfTheEnd) {
    auto writesTime = [](float duration) {
        return Probe::create(duration, [](Probe* probe, float t) { probe->getOriginalTarget()->setPositionY(t); });
    };
    struct Edge {
        const char* name;
        Action* action;
        std::vector<float> frames;
    };
    const std::vector<Edge> edges = {
        // The last frame leaves the clock exactly the tolerance short of its end: it is done.
        {"the tolerance exactly",
         RepeatForever::create(writesTime(1)),
         {0.5f, 0.49998998641967773f, 9.013579983729869e-06f, 3.3850700020821023e-13f, 1.f / 60}},
        // The third frame leaves it 2e-6 s short, less than the float time can tell: the last part ends at once.
        {"a time that rounds to the end",
         RepeatForever::create(Sequence::create(MoveBy::create(30, Point(10, 0)), writesTime(30.1f))),
         {31.f, 28.f, 1.0999966859817505f, 1.f / 60, 1.f / 60}},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        Twins twins(edge.action);
        for (size_t frame = 0; frame < edge.frames.size(); ++frame) {
            twins.frame(edge.frames[frame]);
            ASSERT_EQ(stateOf(twins.managed()), stateOf(twins.stepped())) << "frame " << frame;
        }
    }
}

// Frames of a negative length, as a clock set back gives: each is stepped as the actions would step it.
TEST(ActionManagerTest, FramesBackInTime) {
    std::vector<float> lengths;
    for (int i = 0; i < 400; ++i)
        lengths.push_back(i % 37 == 36 ? -0.3f : i % 11 == 10 ? -1.f / 60 : 1.f / 60);
    for (const LaneCase& c : laneCases()) {
        SCOPED_TRACE(c.name);
        Twins twins(c.make());
        for (size_t frame = 0; frame < lengths.size(); ++frame) {
            twins.frame(lengths[frame]);
            ASSERT_EQ(stateOf(twins.managed()), stateOf(twins.stepped())) << "frame " << frame;
        }
    }
}

// A node whose scale setter, once, starts actions on many other nodes, so the manager's records grow in the middle
// of a frame.
class Crowding : public Node {
public:
    explicit Crowding(ActionManager* manager) : manager_(manager) {}
    void setScaleX(float scale) override {
        Node::setScaleX(scale);
        if (!manager_ || ++calls_ != 3) return;
        for (int i = 0; i < 300; ++i)
            manager_->addAction(RepeatForever::create(RotateBy::create(1, 1)), Node::create(), false);
    }

private:
    ActionManager* manager_;
    int calls_ = 0;
};

TEST(ActionManagerTest, ASetterThatGrowsTheManagerInsideAFrame) {
    for (bool repeated : {false, true}) {
        SCOPED_TRACE(repeated ? "repeated scale" : "scale");
        ActionManager manager;
        auto* managed = new Crowding(&manager);
        Node* stepped = Node::create();
        stepped->retain();
        Action* run = repeated ? static_cast<Action*>(RepeatForever::create(ScaleTo::create(0.5f, 2, 3)))
                               : ScaleTo::create(0.5f, 2, 3);
        Action* hand = run->copy();
        hand->retain();
        manager.addAction(run, managed, false);
        hand->startWithTarget(stepped);
        for (int frame = 0; frame < 20; ++frame) {
            manager.update(1.f / 60);
            hand->step(1.f / 60);
            ASSERT_EQ(stateOf(managed), stateOf(stepped)) << "frame " << frame;
        }
        EXPECT_GT(manager.numberOfRunningActions(), 300u);
        manager.removeAllActions();
        managed->release();
        stepped->release();
        hand->release();
    }
}

// Each way of taking a running action off its node outside a frame hands its clock back, also once the manager
// has renumbered its nodes.
TEST(ActionManagerTest, RemovedOutsideAFrameTheClockIsHandedBack) {
    struct Removal {
        const char* name;
        std::function<void(ActionManager&, Node*, Action*)> remove;
    };
    const std::vector<Removal> removals = {
        {"removeAction", [](ActionManager& manager, Node*, Action* action) { manager.removeAction(action); }},
        {"removeActionByTag", [](ActionManager& manager, Node* node, Action*) { manager.removeActionByTag(7, node); }},
        {"removeAllActionsFromTarget",
         [](ActionManager& manager, Node* node, Action*) { manager.removeAllActionsFromTarget(node); }},
        {"removeAllActions", [](ActionManager& manager, Node*, Action*) { manager.removeAllActions(); }},
    };
    for (const Removal& r : removals) {
        SCOPED_TRACE(r.name);
        Twins twins(laneCases()[0].make());
        twins.run()->setTag(7);
        for (float dt : frameLengths(50, 8))
            twins.frame(dt);
        ActionInterval* run = clockOf(twins.run());
        ActionInterval* hand = clockOf(twins.hand());
        ASSERT_TRUE(run->isLent());
        r.remove(twins.manager(), twins.managed(), twins.run());
        std::vector<Node*> others;
        for (int i = 0; i < 40; ++i) {
            others.push_back(Node::create());
            twins.manager().addAction(DelayTime::create(1), others.back(), false);
        }
        for (Node* other : others)
            twins.manager().removeAllActionsFromTarget(other);
        // This one renumbers them.
        twins.manager().addAction(DelayTime::create(1), Node::create(), false);
        EXPECT_FALSE(run->isLent());
        EXPECT_EQ(run->getElapsed(), hand->getElapsed());
    }
}

// A manager that ends inside a cleanup releases what the cleanup holds and hands the clock back first.
TEST(ActionManagerTest, AManagerEndingInACleanupHandsTheClockBack) {
    Node* node = Node::create();
    node->retain();
    auto* action =
        RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Point(10, 0)), RotateBy::create(0.5f, 10)));
    action->retain();
    const unsigned nodeReferences = node->getReferenceCount(), actionReferences = action->getReferenceCount();
    double elapsed = 0;
    {
        ActionManager manager;
        manager.addAction(action, node, false);
        for (int frame = 0; frame < 10; ++frame) {
            manager.update(1.f / 60);
            elapsed += 1.f / 60;
        }
        ASSERT_TRUE(action->getInnerAction()->isLent());
        manager.beginCleanup();
        manager.removeAllActionsFromTarget(node);
    }
    EXPECT_FALSE(action->getInnerAction()->isLent());
    EXPECT_EQ(action->getInnerAction()->getElapsed(), elapsed);
    EXPECT_EQ(node->getReferenceCount(), nodeReferences);
    EXPECT_EQ(action->getReferenceCount(), actionReferences);
    node->release();
    action->release();
}

// An action without a lane is remembered by its address only while it runs: an action made later in the same
// block, on the same node, gets its lane.
TEST(ActionManagerTest, AnActionInTheBlockOfOneWithoutALaneGetsALane) {
    if (!ActionPool::enabled()) {
        GTEST_SKIP() << "blocks are not reused without the pool";
    }
    AutoreleasePool::getInstance()->drain();
    ActionManager manager;
    Node* node = Node::create();
    node->retain();
    // A spawn has no lane; a sequence takes a block of the same size.
    Spawn* spawn = Spawn::create(MoveBy::create(1, Point(1, 0)));
    manager.addAction(spawn, node, false);
    manager.addAction(RepeatForever::create(RotateBy::create(1, 10)), node, false);
    manager.update(1.f / 60);
    ASSERT_FALSE(spawn->isLent());
    const void* block = spawn;
    manager.removeAction(spawn);
    AutoreleasePool::getInstance()->drain();
    manager.update(1.f / 60);
    Sequence* sequence = Sequence::create(MoveBy::create(1, Point(0, 1)), RotateBy::create(1, 5));
    ASSERT_EQ(static_cast<const void*>(sequence), block);
    manager.addAction(sequence, node, false);
    manager.removeAction(manager.getActionByTag(Action::kInvalidTag, node));
    for (int frame = 0; frame < 3; ++frame)
        manager.update(1.f / 60);
    EXPECT_TRUE(sequence->isLent());
    manager.removeAllActions();
    node->release();
}

// Actions added inside a frame, on nodes stepped before, after and during the adding one and on a new node, take
// their first step in the next frame, each as much as it would alone.
TEST(ActionManagerTest, ActionsAddedInsideAFrameStartAtTheNext) {
    ActionManager manager;
    std::vector<Node*> nodes;
    for (int i = 0; i < 3; ++i) {
        nodes.push_back(Node::create());
        nodes.back()->retain();
        manager.addAction(RepeatForever::create(RotateBy::create(1, 60)), nodes.back(), false);
    }
    Node* fresh = Node::create();
    fresh->retain();
    bool added = false;
    // The middle node adds the moves from inside its first update.
    manager.addAction(Probe::create(10,
                                    [&](Probe*, float) {
                                        if (added) return;
                                        added = true;
                                        for (Node* node : {nodes[0], nodes[1], nodes[2], fresh})
                                            manager.addAction(MoveBy::create(1, Point(60, 0)), node, false);
                                    }),
                      nodes[1], false);
    manager.update(0.5f);
    ASSERT_TRUE(added);
    for (Node* node : {nodes[0], nodes[1], nodes[2], fresh})
        EXPECT_EQ(node->getPositionX(), 0) << "a move added inside the frame took a step in it";
    manager.update(0.25f);
    for (Node* node : {nodes[0], nodes[1], nodes[2], fresh})
        EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    EXPECT_FLOAT_EQ(nodes[2]->getRotation(), 45);
    EXPECT_EQ(fresh->getRotation(), 0);
    manager.removeAllActions();
    for (Node* node : nodes)
        node->release();
    fresh->release();
}

// A node with more actions than the first keeps running them all, in order, beside the lane.
TEST(ActionManagerTest, ActionsAfterTheFirstStillStep) {
    Twins twins(laneCases()[0].make());
    Action* second = RepeatForever::create(RotateBy::create(0.3f, 20));
    Action* secondHand = second->copy();
    secondHand->retain();
    twins.manager().addAction(second, twins.managed(), false);
    secondHand->startWithTarget(twins.stepped());
    for (float dt : frameLengths(300, 7)) {
        twins.frame(dt);
        secondHand->step(dt);
        ASSERT_EQ(stateOf(twins.managed()), stateOf(twins.stepped()));
    }
    // Removing the first leaves the second running.
    twins.manager().removeAction(twins.run());
    EXPECT_EQ(twins.manager().numberOfRunningActionsInTarget(twins.managed()), 1u);
    twins.manager().update(0.1f);
    secondHand->step(0.1f);
    EXPECT_EQ(stateOf(twins.managed()).rotation, stateOf(twins.stepped()).rotation);
    secondHand->release();
}

} // namespace
