/*
 * Covers the node tree: child order, parent rules, life cycle, actions, ownership, geometry and
 * opacity. Tests that need running nodes put them under a scene and advance the driver, since a
 * node starts to run when its scene enters. The others work on detached nodes. Nodes come from
 * create() and belong to the pool, and a frame drains it, so a node used across frames has to be
 * in the tree or retained.
 */
#include "engine/Engine.h"
#include "engine/support/EventLog.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using engine_test::EventLog;
using engine_test::Lifetime;
using engine_test::RecordingNode;

class NodeTest : public ::testing::Test {
protected:
    EventLog log; // declared first: the driver's reset still reports to it
    HeadlessDriver driver{Size(1024, 768)};
};

// Reads the children in stored order, so a list of tags is enough to check the sorting.
std::vector<int> tagsOf(Node* parent) {
    std::vector<int> tags;
    for (Node* child : parent->getChildren())
        tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    Node* parent = Node::create();
    // Tags give the order of arrival. By z the groups are -1: 2, 5; 0: 1, 4; 5: 3, each in order
    // of arrival.
    struct Add {
        int z, tag;
    } adds[] = {{0, 1}, {-1, 2}, {5, 3}, {0, 4}, {-1, 5}};
    for (const Add& add : adds)
        parent->addChild(Node::create(), add.z, add.tag);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 5, 1, 4, 3}));

    // Reordering moves a child to the end of its new group, even within the same z.
    parent->reorderChild(parent->getChildByTag(1), 0);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 5, 4, 1, 3}));
    // Setting z on the child re-sorts it in its parent: 3 leaves z 5 and goes behind 2 and 5 in
    // the -1 group.
    parent->getChildByTag(3)->setZOrder(-1);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 5, 3, 4, 1}));
}

TEST_F(NodeTest, TagLookupIsDirectChildrenOnlyAndMissingTagsAreHarmless) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child, 0, 7);
    child->addChild(grandchild, 0, 8);
    EXPECT_EQ(parent->getChildByTag(7), child);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->removeChildByTag(99);
    // Tag 8 belongs to the grandchild, so the parent finds nothing and the child keeps it.
    parent->removeChildByTag(8);
    EXPECT_EQ(child->getChildrenCount(), 1u);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// The tree is a -> b -> c. Builds with NDEBUG refuse the call and leave the tree as it was, while
// the others abort, so each kind has its own checks.
TEST_F(NodeTest, RefusesSecondParentAndCycles) {
    engine::LogCapture capture;
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
#ifdef NDEBUG
    c->addChild(a); // a cycle: refused
    EXPECT_EQ(c->getChildrenCount(), 0u);
    a->addChild(c); // has a parent already: refused
    EXPECT_EQ(c->getParent(), b);
    EXPECT_TRUE(capture.mentions("already has a parent"));
#else
    EXPECT_DEATH(c->addChild(a), "cycle");
#endif
}

TEST_F(NodeTest, LifeCycleOrderAndRunningFlag) {
    Scene* scene = Scene::create();
    auto* parent = RecordingNode::create(&log, "parent");
    auto* child = RecordingNode::create(&log, "child");
    parent->addChild(child);
    scene->addChild(parent);
    Director::getInstance()->runWithScene(scene);
    EXPECT_FALSE(parent->isRunning()) << "the switch happens at the next frame";
    driver.advance();
    EXPECT_TRUE(child->isRunning());
    // Enter runs down the whole tree before the first enterDone, so a node may count on its
    // children having entered by its own enterDone.
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"parent.enter", "child.enter", "parent.enterDone", "child.enterDone"}));

    // A node added to a running parent enters at once, transition finished included.
    log.clear();
    auto* late = RecordingNode::create(&log, "late");
    parent->addChild(late);
    EXPECT_EQ(log.events, (std::vector<std::string>{"late.enter", "late.enterDone"}));

    log.clear();
    // The first frame drained the pool, so the scene's reference is what keeps parent alive.
    // Without this hold the removal would destroy it, and child with it, before isRunning() is
    // read.
    parent->retain();
    parent->removeFromParent(true);
    EXPECT_FALSE(child->isRunning());
    parent->release();
    // Exit reaches the whole subtree before any cleanup starts, and in both passes a parent comes
    // before its children.
    EXPECT_EQ(log.events, (std::vector<std::string>{"parent.exit", "child.exit", "late.exit", "parent.cleanup",
                                                    "child.cleanup", "late.cleanup"}));
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsActionsForTheNextEnter) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    driver.advance();
    Node* node = Node::create();
    scene->addChild(node);
    // One second is 60 frames here, so the node moves one point per frame and its position tells
    // how many frames the action has seen.
    node->runAction(MoveBy::create(1, Point(60, 0)));
    driver.advance(30);
    // Bridges the time out of the scene, when no parent holds the node; it can be released once
    // addChild has taken it again.
    node->retain();
    node->removeFromParent(false);
    driver.advance(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30) << "paused while out of the scene";
    scene->addChild(node);
    node->release();
    driver.advance(30);
    // The action went on from 30 for its remaining half, not from the start, and was dropped when
    // finished.
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(NodeTest, UserObjectIsRetained) {
    Lifetime lifetime;
    Node* node = Node::create();
    // Keeps the node itself through the drains, so that the deaths counted are the user object's.
    node->retain();
    node->setUserObject(RecordingNode::create(&log, "user", &lifetime));
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(lifetime.deaths, 0);
    // Replacing the user object, here with null, releases the old one at once.
    node->setUserObject(nullptr);
    EXPECT_EQ(lifetime.deaths, 1);
    node->setUserObject(RecordingNode::create(&log, "user", &lifetime));
    AutoreleasePool::getInstance()->drain();
    node->release();
    EXPECT_EQ(lifetime.deaths, 2) << "released with the node";
}

TEST_F(NodeTest, GeometryAndConversions) {
    // The node is 40 x 20 and its anchor lands on the position. "centred" starts at 100 - 20 = 80
    // and 50 - 10 = 40; "scaled" is 80 x 10, so it starts at 60 and 45. Turned by 90 about its
    // lower left corner, the width points down: the box spans y 10 to 50 and x 100 to 120.
    struct Case {
        const char* name;
        Point position, anchor;
        float scaleX, scaleY, rotation;
        Rect box;
        Point worldOfLocalOrigin;
    } cases[] = {
        {"plain", {100, 50}, {0, 0}, 1, 1, 0, {100, 50, 40, 20}, {100, 50}},
        {"centred", {100, 50}, {0.5f, 0.5f}, 1, 1, 0, {80, 40, 40, 20}, {80, 40}},
        {"scaled", {100, 50}, {0.5f, 0.5f}, 2, 0.5f, 0, {60, 45, 80, 10}, {60, 45}},
        {"turned clockwise", {100, 50}, {0, 0}, 1, 1, 90, {100, 10, 20, 40}, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize(Size(40, 20));
        node->setAnchorPoint(c.anchor);
        node->setPosition(c.position);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        Rect box = node->boundingBox();
        EXPECT_NEAR(box.origin.x, c.box.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.box.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3);
        // There is no parent, so world space is the space the position is given in.
        Point world = node->convertToWorldSpace(Point(0, 0));
        EXPECT_NEAR(world.x, c.worldOfLocalOrigin.x, 1e-3);
        EXPECT_NEAR(world.y, c.worldOfLocalOrigin.y, 1e-3);
        Point back = node->convertToNodeSpace(world);
        EXPECT_NEAR(back.x, 0, 1e-3);
        EXPECT_NEAR(back.y, 0, 1e-3);
    }
}

TEST_F(NodeTest, WorldConversionGoesThroughParents) {
    Node* parent = Node::create();
    parent->setPosition(Point(200, 100));
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(Point(10, 10));
    parent->addChild(child);
    // The child's offset is added before the parent's scale: x = 200 + 2 * (10 + 5) = 230 and y =
    // 100 + 2 * 10 = 120.
    Point world = child->convertToWorldSpace(Point(5, 0));
    EXPECT_FLOAT_EQ(world.x, 230);
    EXPECT_FLOAT_EQ(world.y, 120);
    Point local = child->convertToNodeSpace(Point(230, 120));
    EXPECT_NEAR(local.x, 5, 1e-4);
    EXPECT_NEAR(local.y, 0, 1e-4);
}

TEST_F(NodeTest, LayersIgnoreTheAnchorForPosition) {
    Layer* layer = Layer::create();
    // A new layer takes the size given to the driver.
    EXPECT_EQ(layer->getContentSize(), Size(1024, 768));
    layer->setPosition(Point(10, 20));
    EXPECT_EQ(layer->boundingBox(), Rect(10, 20, 1024, 768));
    layer->setScale(0.5f); // turns about the centre
    // The centre stays at (10 + 512, 20 + 384) = (522, 404). Half of the new size 512 x 384 is
    // taken off, which gives the origin (266, 212).
    EXPECT_EQ(layer->boundingBox(), Rect(266, 212, 512, 384));
}

TEST_F(NodeTest, CascadedOpacityMultipliesDown) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(255);
    // Without cascading the parent's 128 stays its own and the child shows its full 255.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // Switching it on reaches a child that is already attached: 255 * 128 / 255 = 128.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

} // namespace
