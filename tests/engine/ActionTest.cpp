/*
 * Runs the engine's actions on nodes of a headless scene and checks the state they leave behind
 * after an exact number of frames. A test gives an action to a node, advances the shared driver,
 * then reads position, scale, rotation, opacity or visibility, so frame counts stand for time at
 * 60 frames a second unless a test changes the step. Later tests change the set of running actions
 * from callbacks, from destructors and between frames, and check which actions go on and in what
 * order. The director and its action manager are reached through a global instance, so a test sees
 * the scene that was made current last.
 */
#include "engine/Engine.h"
#include "engine/support/EventLog.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine;
using engine_test::EventLog;

// Each test gets its own running scene with one empty node in it. The scene is started and
// advanced before the node is added, so frames counted in a test begin with the node already in a
// running scene.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        driver.advance();
        node = Node::create();
        scene->addChild(node);
    }
    // Built with the fixture, so the driver is there before SetUp asks the director to run a
    // scene.
    HeadlessDriver driver{Size(1024, 768)};
    // Plain pointers that the fixture neither retains nor releases. A test that takes a node out
    // of the tree and still wants it must retain it, as the cleanup test does.
    Scene* scene = nullptr;
    Node* node = nullptr;
};

// One expected position. Samples of a case must be in rising frame order, because the loop
// advances by the unsigned difference between neighbours and a smaller frame would wrap to a huge
// count.
struct Sample {
    unsigned frame; // frames after runAction
    float x, y;
};

// The action is made by a function, not stored, so it comes into being just before it is run and
// not while the table is built.
struct PositionCase {
    const char* name;
    std::function<Action*()> make;
    std::vector<Sample> samples;
};

// Positions at chosen times, 60 frames a second, the node starting at (0, 0).
TEST_F(ActionTest, PositionsAtChosenTimes) {
    // Expected values follow from the share of the duration that has passed: frame 15 of a one
    // second move to (60, 30) is a quarter, so (15, 7.5). A sample at frame 0 checks that
    // runAction alone doesn't move the node, even with a zero duration, and one past the end
    // checks that a finished action leaves it in place. In the JumpBy case two jumps share 60
    // frames, so the tops are at frames 15 and 45.
    const std::vector<PositionCase> cases = {
        {"MoveTo",
         [] { return MoveTo::create(1, Point(60, 30)); },
         {{0, 0, 0}, {15, 15, 7.5f}, {60, 60, 30}, {90, 60, 30}}},
        {"MoveBy", [] { return MoveBy::create(0.5f, Point(-30, 0)); }, {{15, -15, 0}, {30, -30, 0}}},
        {"zero duration", [] { return MoveTo::create(0, Point(5, 6)); }, {{0, 0, 0}, {1, 5, 6}}},
        {"Sequence",
         [] { return Sequence::create(MoveBy::create(0.5f, Point(30, 0)), MoveBy::create(0.5f, Point(0, 30))); },
         {{15, 15, 0}, {30, 30, 0}, {45, 30, 15}, {60, 30, 30}}},
        {"Spawn",
         [] { return Spawn::create(MoveBy::create(1, Point(60, 0)), MoveBy::create(0.5f, Point(0, 30))); },
         {{15, 15, 15}, {30, 30, 30}, {60, 60, 30}}},
        {"Repeat",
         [] { return Repeat::create(MoveBy::create(0.25f, Point(15, 0)), 3); },
         {{15, 15, 0}, {30, 30, 0}, {45, 45, 0}, {60, 45, 0}}},
        {"JumpBy: up at mid-jump, down at the end",
         [] { return JumpBy::create(1, Point(60, 0), 40, 2); },
         {{15, 15, 40}, {30, 30, 0}, {45, 45, 40}, {60, 60, 0}}},
        {"JumpTo", [] { return JumpTo::create(0.5f, Point(10, 20), 10, 1); }, {{30, 10, 20}}},
        {"BezierTo",
         [] {
             // The end point comes first in the config, then the two control points. At half time
             // the weights are 1/8, 3/8, 3/8 and 1/8, so x is 3/8 * 60 + 1/8 * 60 = 30 and y is
             // 3/8 * 60 + 3/8 * 60 = 45.
             return BezierTo::create(1, BezierConfig{{60, 0}, {0, 60}, {60, 60}});
         },
         {{30, 30, 45}, {60, 60, 0}}},
        {"BezierBy reversed comes back",
         [] {
             // The reverse is made before the curve has ever run, so it can't depend on a recorded
             // start. Frame 45 is half way through the way back and must meet the same point, (30,
             // 45), as half way out.
             auto* curve = BezierBy::create(0.5f, BezierConfig{{60, 0}, {0, 60}, {60, 60}});
             return Sequence::create(curve, curve->reverse());
         },
         {{30, 60, 0}, {45, 30, 45}, {60, 0, 0}}},
        {"EaseIn", [] { return EaseIn::create(MoveBy::create(1, Point(100, 0)), 2); }, {{30, 25, 0}, {60, 100, 0}}},
        {"EaseOut", [] { return EaseOut::create(MoveBy::create(1, Point(100, 0)), 2); }, {{15, 50, 0}, {60, 100, 0}}},
        {"EaseInOut",
         [] { return EaseInOut::create(MoveBy::create(1, Point(100, 0)), 2); },
         {{15, 12.5f, 0}, {30, 50, 0}, {45, 87.5f, 0}, {60, 100, 0}}},
        {"EaseBackOut overshoots then settles",
         [] { return EaseBackOut::create(MoveBy::create(1, Point(100, 0))); },
         {{35, 110.0f, 0}, {60, 100, 0}}},
        {"copy runs like the original",
         [] {
             // The original and its copy run one after the other, so the copy must take its own
             // start when its turn comes: it moves from 30 to 60 and doesn't go back to 0.
             auto* move = MoveBy::create(0.5f, Point(30, 0));
             return Sequence::create(move, move->copy());
         },
         {{30, 30, 0}, {60, 60, 0}}},
        {"reverse of a Sequence",
         [] {
             // Reversing swaps the order of the parts as well as their signs. The (0, 30) part
             // comes first as (0, -30), which is why x is still 0 at frame 30.
             return Sequence::create(MoveBy::create(0.5f, Point(30, 0)), MoveBy::create(0.5f, Point(0, 30)))->reverse();
         },
         {{30, 0, -30}, {60, -30, -30}}},
        {"RepeatForever carries the time over",
         [] { return RepeatForever::create(MoveBy::create(0.1f, Point(6, 0))); },
         {{6, 6, 0}, {60, 60, 0}}},
    };
    // All cases share one node, so what the last case left is cleared first. The position is reset
    // before runAction because the relative actions build on where the node stands.
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        node->stopAllActions();
        node->setPosition(Point(0, 0));
        node->runAction(c.make());
        unsigned frame = 0;
        for (const Sample& sample : c.samples) {
            // Sample frames count from runAction while advance takes a number of further frames,
            // so only the difference is run.
            driver.advance(sample.frame - frame);
            frame = sample.frame;
            EXPECT_NEAR(node->getPositionX(), sample.x, 0.02) << "frame " << frame;
            EXPECT_NEAR(node->getPositionY(), sample.y, 0.02) << "frame " << frame;
        }
    }
}

// Compares with exact equality on purpose. Start plus difference can miss the target by a rounding
// error with values like these, so the last step has to land on the target itself. The 42 frames
// are 0.7 s, and the actions must also have left the node by then. Rotation must read 10, not the
// 370 that the short way round from 350 passes through.
TEST_F(ActionTest, EndsExactlyAtTargetValues) {
    node->setPosition(Point(0.1f, 0.3f));
    node->setRotation(350);
    node->setScale(0.3f);
    node->setOpacity(7);
    node->runAction(MoveTo::create(0.7f, Point(123.456f, -78.9f)));
    node->runAction(ScaleTo::create(0.7f, 1.37f));
    node->runAction(RotateTo::create(0.7f, 10));
    node->runAction(FadeTo::create(0.7f, 201));
    node->runAction(TintTo::create(0.7f, 1, 2, 3));
    driver.advance(42);
    EXPECT_EQ(node->getPosition(), Point(123.456f, -78.9f));
    EXPECT_EQ(node->getScaleX(), 1.37f);
    EXPECT_EQ(node->getRotation(), 10.f);
    EXPECT_EQ(node->getOpacity(), 201);
    EXPECT_EQ(node->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// Read at half time, because the end value wouldn't tell the direction. The short way is +20
// degrees, so the middle is 360, while the long way of -340 would give 180.
TEST_F(ActionTest, RotateToTakesTheShortWay) {
    node->setRotation(350);
    node->runAction(RotateTo::create(1, 10));
    driver.advance(30);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3);
}

// Actions of one kind must add their share to the node's current value. If each wrote its own
// start plus progress, the last one would win and half time would show (0, 30) and 30 degrees in
// place of (30, 30) and 15 + 30 = 45.
TEST_F(ActionTest, TwoActionsOfOneKindBothRun) {
    node->runAction(MoveBy::create(1, Point(60, 0)));
    node->runAction(MoveBy::create(1, Point(0, 60)));
    node->runAction(RotateBy::create(1, 30));
    node->runAction(RotateBy::create(1, 60));
    EXPECT_EQ(node->numberOfRunningActions(), 4u);
    driver.advance(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
    EXPECT_NEAR(node->getRotation(), 45, 1e-3);
    driver.advance(30);
    EXPECT_EQ(node->getPosition(), Point(60, 60));
    EXPECT_NEAR(node->getRotation(), 90, 1e-4);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// A target with one method for each callback form. The log is a borrowed pointer and must outlive
// any callback that can still run.
class Receiver : public Node {
public:
    static Receiver* create(EventLog* log) {
        auto* r = new Receiver;
        r->log = log;
        return static_cast<Receiver*>(r->autorelease());
    }
    void done() { log->add("done"); }
    // The argument is the node that runs the action, not the receiver. Here the receiver's parent
    // is the scene and the action runs on the fixture's node, so the log says "other node".
    void doneWith(Node* n) { log->add(n == getParent() ? "node" : "other node"); }
    void doneObject(Ref* o) { log->add(o == this ? "object" : "other object"); }
    // Has no instance and so no log to write to. The counter is shared by the whole process, which
    // is why the test sets it to 0 before use.
    static void staticDone() { staticCalls += 1; }
    EventLog* log = nullptr;
    static int staticCalls;
};
int Receiver::staticCalls = 0;

TEST_F(ActionTest, CallbacksRunOnceEachInOrder) {
    EventLog log;
    Receiver* receiver = Receiver::create(&log);
    scene->addChild(receiver);
    Receiver::staticCalls = 0;
    node->runAction(Sequence::create(
        CallFunc::create(receiver, &Receiver::done), DelayTime::create(0.1f),
        CallFuncN::create(receiver, &Receiver::doneWith), CallFuncO::create(receiver, &Receiver::doneObject, receiver),
        CallFunc::create(&Receiver::staticDone), CallFunc::create([&log] { log.add("lambda"); })));
    // Five frames are about 0.083 s, short of the 0.1 s delay, so only the callback before the
    // delay may have fired.
    driver.advance(5);
    EXPECT_EQ(log.events, (std::vector<std::string>{"done"}));
    driver.advance(60);
    EXPECT_EQ(log.events, (std::vector<std::string>{"done", "other node", "object", "lambda"}));
    EXPECT_EQ(Receiver::staticCalls, 1);
}

// With no duration at all, three rounds must still happen in a single frame: two calls a round
// make 6, and a move of 1 a round makes x 3. Working out progress by dividing by the duration
// would break here.
TEST_F(ActionTest, ZeroDurationSequenceAndRepeatFireEveryCallback) {
    int calls = 0;
    node->runAction(Repeat::create(Sequence::create(CallFunc::create([&] { ++calls; }), MoveBy::create(0, Point(1, 0)),
                                                    CallFunc::create([&] { ++calls; })),
                                   3));
    driver.advance(1);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(node->getPositionX(), 3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ALongFrameFinishesEverySequencePart) {
    std::vector<int> order;
    node->runAction(Sequence::create(MoveBy::create(0.1f, Point(10, 0)), CallFunc::create([&] { order.push_back(1); }),
                                     MoveBy::create(0.1f, Point(0, 10)),
                                     CallFunc::create([&] { order.push_back(2); })));
    // One step of 1 s is longer than the whole 0.2 s sequence. Parts that are skipped over must
    // still be brought to their end, in order, or the first move and callback would be lost.
    driver.setStep(1.0f);
    driver.advance(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(node->getPosition(), Point(10, 10));
}

TEST_F(ActionTest, CallbackThatRemovesItsNodeIsSafe) {
    Node* victim = Node::create();
    scene->addChild(victim);
    bool after = false;
    // The removal comes from inside the sequence's own step, so the node and its actions must stay
    // valid until that step returns. The second action makes sure the node's action list is
    // changed while there is more in it to update.
    victim->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->removeFromParent(true); }),
                                       DelayTime::create(0.5f), CallFunc::create([&] { after = true; })));
    victim->runAction(MoveBy::create(1, Point(1, 1)));
    driver.advance(2);
    EXPECT_FALSE(after) << "cleanup stopped the rest of the sequence";
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// Many nodes leave the action manager, outside and inside an update; the others keep running in the order they
// got their first action, and a node that comes back runs after them.
TEST_F(ActionTest, NodesLeavingKeepTheOthersRunningInOrder) {
    constexpr int kCount = 200;
    std::vector<int> order;
    std::vector<Node*> nodes;
    for (int i = 0; i < kCount; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        nodes.push_back(n);
        // A sequence with no duration inside RepeatForever must run one round a frame. Each node
        // then logs its number once per frame, which makes the log a record of update order.
        n->runAction(RepeatForever::create(
            Sequence::create(CallFunc::create([&order, i] { order.push_back(i); }), DelayTime::create(0))));
        n->runAction(MoveBy::create(10, Point(600, 0)));
    }
    // Node 1 stops the actions of nodes 2..49 from inside the update, after node 0 and before them.
    nodes[1]->runAction(CallFunc::create([&] {
        for (int i = 2; i < 50; ++i)
            nodes[i]->stopAllActions();
    }));
    driver.advance(1);
    // Outside an update: every other node of the rest.
    for (int i = 50; i < kCount; i += 2)
        nodes[i]->stopAllActions();
    // Node 60 was just stopped and had left the manager, so this new action puts it behind node
    // 199 and not back in its old place.
    nodes[60]->runAction(CallFunc::create([&order] { order.push_back(-60); }));
    // Drops the first frame's entries, so that only the order after both kinds of removal is
    // compared.
    order.clear();
    driver.advance(1);

    std::vector<int> expected = {0, 1};
    for (int i = 51; i < kCount; i += 2)
        expected.push_back(i);
    expected.push_back(-60);
    EXPECT_EQ(order, expected);
    for (int i = 0; i < kCount; ++i) {
        bool running = i < 2 || (i >= 50 && i % 2 == 1);
        EXPECT_EQ(nodes[i]->numberOfRunningActions(), running ? 2u : 0u) << "node " << i;
        // Two frames of 1/60 s of a 600-point move over 10 s, or the one frame before the stop.
        float moved = running ? 2.0f : (i < 50 ? 0.0f : 1.0f);
        EXPECT_NEAR(nodes[i]->getPositionX(), moved, 1e-3) << "node " << i;
    }
    // Two actions each for nodes 0 and 1 and for the 75 odd nodes from 51 to 199, so 154. Node
    // 60's callback has already finished.
    EXPECT_EQ(Director::getInstance()->getActionManager()->numberOfRunningActions(), 2u * (2 + 75));
}

// An action that reports its destruction.
class Mortal : public ActionInterval {
public:
    Mortal(float duration, std::function<void()> onDeath) : ActionInterval(duration), onDeath_(std::move(onDeath)) {}
    ~Mortal() override { onDeath_(); }
    // The copy carries the same callback and reports its own end too, so a copied Mortal would add
    // to a test's count.
    Mortal* copy() const override { return autoreleased(new Mortal(duration_, onDeath_)); }

private:
    std::function<void()> onDeath_;
};

// A cleanup releases the actions of the nodes it stops by its end, whether it takes one node of many or the whole
// scene; the nodes leave the manager at once, one kept elsewhere stays valid and runs again, and a destructor that
// cleans up another node in the middle of it is safe.
TEST_F(ActionTest, CleanupReleasesTheActionsOfItsNodes) {
    enum class Leave { OneNode, WholeScene };
    // Outlives the nodes of every round (the first round's scene goes at the start of the next).
    int deaths = 0;
    for (Leave leave : {Leave::OneNode, Leave::WholeScene}) {
        SCOPED_TRACE(leave == Leave::OneNode ? "one node" : "whole scene");
        Scene* stage = Scene::create();
        Director::getInstance()->replaceScene(stage);
        driver.advance(1);
        constexpr int kCount = 200;
        // Reset only after the new scene has replaced the old one, because the mortals still alive
        // in the first round's scene count into the same variable when they go.
        deaths = 0;
        std::vector<Node*> nodes;
        for (int i = 0; i < kCount; ++i) {
            Node* n = Node::create();
            // Children at other z-orders than the order they got their actions in.
            stage->addChild(n, (i * 7) % 5);
            nodes.push_back(n);
            n->runAction(RepeatForever::create(Sequence::create(autoreleased(new Mortal(0.1f, [&deaths] { ++deaths; })),
                                                                MoveBy::create(0.1f, Point(6, 0)))));
        }
        // Node 3's mortal, when it goes, takes node 4 out of the scene with a cleanup of its own.
        Node* fourth = nodes[4];
        // Lasts far longer than the few frames run here, so it can end only through a cleanup. Its
        // callback then starts a second cleanup while the first is still under way.
        nodes[3]->runAction(autoreleased(new Mortal(5, [&deaths, fourth] {
            ++deaths;
            fourth->removeFromParent(true);
        })));
        Node* kept = nodes[3];
        // Keeps node 3 valid once its parent lets go of it. The release at the end of the round
        // pairs with this.
        kept->retain();
        driver.advance(3);

        ActionManager* manager = Director::getInstance()->getActionManager();
        if (leave == Leave::OneNode) {
            kept->removeFromParent(true);
            EXPECT_EQ(deaths, 2 + 1) << "node 3's two mortals and node 4's";
            // Each node has one repeating action, and nodes 3 and 4 are gone, so 198 are left.
            EXPECT_EQ(manager->numberOfRunningActions(), size_t(kCount - 2));
            // One round of the others' sequence moves them by 6.
            const float before = nodes[5]->getPositionX();
            // Twelve frames are 0.2 s, a full round of 0.1 s waiting in the mortal and 0.1 s
            // moving. Over a full round the gain is 6 wherever in the round the count starts.
            driver.advance(12);
            EXPECT_NEAR(nodes[5]->getPositionX() - before, 6, 1e-3) << "the others still run";
        } else {
            Director::getInstance()->replaceScene(Scene::create());
            driver.advance(1);
            // One mortal for each of the 200 nodes and the extra one on node 3.
            EXPECT_EQ(deaths, kCount + 1);
            EXPECT_EQ(manager->numberOfRunningActions(), 0u);
        }
        EXPECT_EQ(kept->numberOfRunningActions(), 0u);
        EXPECT_EQ(kept->getParent(), nullptr);
        EXPECT_EQ(kept->getReferenceCount(), 1u) << "only the test holds node 3";
        Director::getInstance()->getRunningScene()->addChild(kept);
        kept->setPosition(Point(0, 0));
        kept->runAction(MoveBy::create(0.5f, Point(30, 0)));
        driver.advance(15);
        EXPECT_NEAR(kept->getPositionX(), 15, 1e-3);
        kept->removeFromParent(true);
        kept->release();
    }
}

TEST_F(ActionTest, StopAndTags) {
    Action* move = node->runAction(MoveBy::create(1, Point(60, 0)));
    move->setTag(5);
    node->runAction(RotateBy::create(1, 60));
    EXPECT_EQ(node->getActionByTag(5), move);
    driver.advance(30);
    node->stopActionByTag(5);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    driver.advance(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3) << "a stopped action leaves the node as it is";
    Director::getInstance()->getActionManager()->removeAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// A sequence inside another, stopped from outside while the outer one runs on: it leaves the node as it is, and the
// outer sequence's later parts still run.
TEST_F(ActionTest, AnInnerSequenceStoppedFromOutsideStaysStill) {
    Sequence* inner = Sequence::create(MoveBy::create(0.5f, Point(30, 0)), MoveBy::create(0.5f, Point(30, 0)));
    node->runAction(Sequence::create(inner, MoveBy::create(0.5f, Point(0, 30))));
    driver.advance(15);
    // After 15 of its 60 frames, half way through the first part, so x stays at 15.
    inner->stop();
    driver.advance(30);
    // At frame 45 the outer sequence must still be waiting: the stopped inner one keeps its 1 s
    // place, so y is 0. The last move runs from frame 60 to 90, well before the next check at
    // frame 105.
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
    driver.advance(60);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, InstantVisibilityAndBlinkRestoresIt) {
    node->runAction(Sequence::create(Hide::create(), DelayTime::create(0.1f), Show::create()));
    driver.advance(1);
    EXPECT_FALSE(node->isVisible());
    driver.advance(6);
    EXPECT_TRUE(node->isVisible());

    node->runAction(Blink::create(1, 2));
    // Two blinks in a second take 30 frames each, hidden for the first 15 and shown for the rest.
    // Frame 7 is in the hidden half and frame 22 in the shown one.
    driver.advance(7); // first quarter: hidden
    EXPECT_FALSE(node->isVisible());
    driver.advance(15);
    EXPECT_TRUE(node->isVisible());
    driver.advance(38);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, FadeInAndOutSpanTheWholeRange) {
    node->setOpacity(100);
    node->runAction(FadeIn::create(1));
    driver.advance(1);
    // FadeIn must start from 0 whatever the node had: one frame gives 255 / 60, about 4, while
    // starting from 100 would give over 100.
    EXPECT_LE(node->getOpacity(), 5);
    driver.advance(59);
    EXPECT_EQ(node->getOpacity(), 255);
    // Reversed twice it must be a FadeOut again, so half time is about 127.5. The margin of 1
    // allows either rounding.
    node->runAction(FadeOut::create(1)->reverse()->reverse());
    driver.advance(30);
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    driver.advance(30);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, ToActionsHaveNoReverse) {
    // Must exist before the reverse calls, since it is what the messages are looked up in.
    engine::LogCapture capture;
    EXPECT_EQ(MoveTo::create(1, Point())->reverse(), nullptr);
    // A sequence can be reversed only if all its parts can, so the single ScaleTo makes the whole
    // result null.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Point()), ScaleTo::create(1, 2))->reverse(), nullptr);
    EXPECT_TRUE(capture.mentions("engine::MoveTo has no reverse"));
    EXPECT_NE(ScaleBy::create(1, 2)->reverse(), nullptr);
    // Undoing a scale needs one over the factor, which doesn't exist for 0. One zero axis is
    // enough to refuse.
    EXPECT_EQ(ScaleBy::create(1, 0, 2)->reverse(), nullptr);
    EXPECT_TRUE(capture.contains("ACTION: ScaleBy by 0 has no reverse"));
}

struct NodeState {
    Point position;
    float scaleX, scaleY, rotation;
    uint8_t opacity;
    Color3B color;
    bool visible;
    // Exact comparison, floats included, works between an original and its copy because both start
    // from the same values and do the same arithmetic over the same frames.
    bool operator==(const NodeState& o) const {
        return position == o.position && scaleX == o.scaleX && scaleY == o.scaleY && rotation == o.rotation &&
               opacity == o.opacity && color == o.color && visible == o.visible;
    }
};

NodeState stateOf(const Node* n) {
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(),
            n->getOpacity(),  n->getColor(),  n->isVisible()};
}

// Every action's copy runs frame by frame like the original; an action with a reverse, followed by it, brings the
// node back to where it started.
TEST_F(ActionTest, CopyRunsLikeTheOriginalAndReverseComesBack) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
        bool reversible;
    };
    const std::vector<Case> cases = {
        {"MoveBy", [] { return MoveBy::create(0.5f, Point(30, -7)); }, true},
        {"MoveTo", [] { return MoveTo::create(0.5f, Point(30, -7)); }, false},
        {"JumpBy", [] { return JumpBy::create(0.5f, Point(30, -7), 20, 3); }, true},
        {"JumpTo", [] { return JumpTo::create(0.5f, Point(30, -7), 20, 3); }, false},
        {"BezierBy",
         [] {
             return BezierBy::create(0.5f, BezierConfig{{30, 0}, {0, 30}, {30, 30}});
         },
         true},
        {"BezierTo",
         [] {
             return BezierTo::create(0.5f, BezierConfig{{30, 0}, {0, 30}, {30, 30}});
         },
         false},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 2, 3); }, true},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 2, 3); }, false},
        {"RotateBy", [] { return RotateBy::create(0.5f, 100); }, true},
        {"RotateTo", [] { return RotateTo::create(0.5f, 100); }, false},
        {"FadeTo", [] { return FadeTo::create(0.5f, 10); }, false},
        {"TintTo", [] { return TintTo::create(0.5f, 1, 2, 3); }, false},
        {"Blink", [] { return Blink::create(0.5f, 3); }, true},
        {"DelayTime", [] { return DelayTime::create(0.5f); }, true},
        {"Hide", [] { return Hide::create(); }, true},
        {"EaseIn", [] { return EaseIn::create(MoveBy::create(0.5f, Point(30, 7)), 2); }, true},
        {"EaseOut", [] { return EaseOut::create(MoveBy::create(0.5f, Point(30, 7)), 2); }, true},
        {"EaseInOut", [] { return EaseInOut::create(MoveBy::create(0.5f, Point(30, 7)), 3); }, true},
        {"EaseBackOut", [] { return EaseBackOut::create(RotateBy::create(0.5f, 40)); }, true},
        {"Sequence", [] { return Sequence::create(MoveBy::create(0.2f, Point(3, 4)), ScaleBy::create(0.3f, 2)); },
         true},
        {"Spawn", [] { return Spawn::create(MoveBy::create(0.2f, Point(3, 4)), RotateBy::create(0.3f, 20)); }, true},
        {"Repeat", [] { return Repeat::create(JumpBy::create(0.2f, Point(3, 4), 5, 1), 3); }, true},
    };
    // Starts from values other than the defaults, so an action that assumes a scale of 1 or a
    // rotation of 0 instead of reading the node shows up.
    auto fresh = [this] {
        Node* n = Node::create();
        scene->addChild(n);
        n->setPosition(Point(10, 20));
        n->setScale(1.5f);
        n->setRotation(30);
        n->setOpacity(200);
        n->setColor(Color3B(10, 20, 30));
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node *original = fresh(), *copied = fresh(), *there = fresh();
        const NodeState start = stateOf(there);
        FiniteTimeAction* action = c.make();
        original->runAction(action);
        // Copied before any frame has run, so the copy begins level with the original.
        copied->runAction(action->copy());
        FiniteTimeAction* reversed = action->reverse();
        EXPECT_EQ(reversed != nullptr, c.reversible);
        // Uses a copy because the action itself already runs on another node. Without a reverse
        // this node runs nothing, and the checks against its start hold by themselves.
        if (reversed) there->runAction(Sequence::create(action->copy(), reversed));
        // The longest pair is Repeat and its reverse, 2 * 3 * 0.2 s = 1.2 s or 72 frames, so 80
        // frames let every case finish.
        for (int frame = 1; frame <= 80; ++frame) {
            driver.advance(1);
            EXPECT_TRUE(stateOf(original) == stateOf(copied)) << "frame " << frame;
        }
        const NodeState back = stateOf(there);
        // Going out and back may leave rounding errors, so floats get a margin here, unlike the
        // comparison with the copy.
        EXPECT_NEAR(back.position.x, start.position.x, 1e-3);
        EXPECT_NEAR(back.position.y, start.position.y, 1e-3);
        EXPECT_NEAR(back.scaleX, start.scaleX, 1e-4);
        EXPECT_NEAR(back.scaleY, start.scaleY, 1e-4);
        EXPECT_NEAR(back.rotation, start.rotation, 1e-3);
        EXPECT_EQ(back.visible, start.visible);
        EXPECT_EQ(original->numberOfRunningActions() + there->numberOfRunningActions(), 0u);
        for (Node* n : {original, copied, there})
            n->removeFromParent();
    }
}

// The factor applies to the scale the node has when the action starts: 2 * 3 = 6, and the reverse
// then divides by 3 to give 2. Treating 3 as a target or as an amount to add would give 3 or 5 at
// the half.
TEST_F(ActionTest, ScaleByMultipliesAndReverses) {
    node->setScale(2);
    node->runAction(Sequence::create(ScaleBy::create(0.5f, 3), ScaleBy::create(0.5f, 3)->reverse()));
    driver.advance(30);
    EXPECT_FLOAT_EQ(node->getScale(), 6);
    driver.advance(30);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
}

} // namespace
