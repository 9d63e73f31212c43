/*
 * Plays simulated touches on list views inside a running scene and checks which cells report a
 * click, how the list scrolls and how cells are refilled. The fixture starts a scene with a bare
 * layer, addList puts a list into it, and touch plays one gesture frame by frame. The adapter
 * writes clicks and fills through pointers into the fixture's own fields, and the tests read the
 * results there. A list has to be added, and a frame run, before it is touched. The last test
 * leaves lists aside and checks labels and the colour layer.
 */
#include "framework/widget/LMListView.h"

#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/support/FrameworkFixture.h"
#include "framework/view/LMLayer.h"
#include "framework/widget/LMBaseAdapter.h"
#include "framework/widget/LMCellView.h"
#include "framework/widget/LMColorLayer.h"
#include "framework/widget/LMLabel.h"
#include "framework/widget/LMLabelInt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Point;
using engine::Size;

namespace {

// Supplies a bare layer, so a list added by a test is the only widget under the touches.
class PlainController : public lorimat::LMController {
public:
    lorimat::LMView* View() override { return lorimat::LMLayer::create(true); }
};

// Ten cells of 100 x 80 in a list of 300 x 80; each fill adds one child named by the index.
class CountingAdapter : public lorimat::LMBaseAdapter {
public:
    // The three pointers are borrowed: the adapter writes through them on fills and clicks, so
    // their targets must live as long as it does.
    explicit CountingAdapter(int direction, std::vector<int>* clicks, int* fills, size_t* childrenAtFill)
        : LMBaseAdapter(direction, direction == HORIZONTAL ? Size(300, 80) : Size(100, 240),
                        direction == HORIZONTAL ? Size(100, 80) : Size(100, 80)),
          clicks_(clicks), fills_(fills), childrenAtFill_(childrenAtFill) {}
    int getCount() override { return 10; }
    void getView(lorimat::LMCellView* cell, int index) override {
        // Runs before the child is added, so the size recorded below is what the cell still held
        // from earlier use. The maximum is kept, so one dirty cell among many fills is enough to
        // show.
        ++*fills_;
        *childrenAtFill_ = std::max(*childrenAtFill_, cell->getChildren().size());
        // Leaves something behind in the cell; without it a reused cell would look empty even if
        // nobody had cleared it.
        auto* child = engine::Node::create();
        child->setTag(index);
        cell->addChild(child);
    }
    void cellClick(int index) override { clicks_->push_back(index); }

private:
    std::vector<int>* clicks_;
    int* fills_;
    size_t* childrenAtFill_;
};

class LMListViewTest : public lmtest::FrameworkFixture {
protected:
    // The engine must be booted before a scene can run, and the view is read only after one frame.
    // A failed assertion here keeps the test body from running.
    void SetUp() override {
        boot();
        lorimat::LMDirector::getInstance()->runWithScene(lorimat::LMScene::create(new PlainController()));
        driver->advance();
        view = lorimat::LMDirector::getInstance()->getView();
        ASSERT_NE(view, nullptr);
    }
    // Replaces the list field but leaves the counters alone, so a test that adds a second list
    // clears what it wants to count afresh.
    lorimat::LMListView* addList(int direction = lorimat::LMListViewAdapter::HORIZONTAL) {
        list = lorimat::LMListView::create(new CountingAdapter(direction, &clicks, &fills, &childrenAtFill));
        list->setPosition(kOrigin);
        list->setTouchEnabled(true, 0);
        view->addChild(list);
        driver->advance();
        return list;
    }
    /// A touch from `from` moving by `by` over `frames` frames (at least one), then lifted.
    void touch(const Point& from, const Point& by, unsigned frames) {
        driver->touchDownAt(0, from);
        driver->advance();
        // The touch stays down for exactly `frames` frames: one after the down and one after each
        // move. With frames 2 and by (10, 0) it moves to 5 and lifts at 10; with frames 1 there is
        // no move event at all.
        for (unsigned i = 1; i < frames; ++i) {
            driver->touchMoveAt(0, from + Point(by.x * i / frames, by.y * i / frames));
            driver->advance();
        }
        driver->touchUpAt(0, from + by);
        driver->advance();
    }

    static constexpr float kX = 200, kY = 300;
    // The list's lower left corner. Touch points are given from here, so x 150 falls in cell 1 of
    // an unscrolled horizontal list.
    const Point kOrigin{kX, kY};
    lorimat::LMView* view = nullptr;
    lorimat::LMListView* list = nullptr;
    std::vector<int> clicks;
    int fills = 0;
    size_t childrenAtFill = 0;
};

TEST_F(LMListViewTest, AClickIsShortAndAlmostStill) {
    // Frames of 1/60 s: a down, moves, an up; 150 ms is 9 frames.
    struct Case {
        const char* what;
        Point by;
        unsigned frames;
        bool clicks;
    } cases[] = {
        {"tap", {0, 0}, 1, true},
        {"8 frames", {0, 0}, 8, true},
        {"9 frames is 150 ms", {0, 0}, 9, false},
        {"9.9 points right", {9.9f, 0}, 2, true},
        {"10 points right", {10, 0}, 2, false},
        {"10 points down", {0, -10}, 2, false},
        {"9 points each way", {-9, 9}, 2, true},
    };
    addList();
    for (const Case& c : cases) {
        clicks.clear();
        touch(kOrigin + Point(150, 40), c.by, c.frames);
        EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u) << c.what;
        // Undoes the scrolling of a sideways case, so that each case starts from the same offset.
        list->getTableView()->setContentOffset(Point());
    }
}

TEST_F(LMListViewTest, TheClickNamesTheCellUnderTheTouchInBothDirections) {
    addList();
    for (int cell : {0, 1, 2}) {
        touch(kOrigin + Point(50 + 100 * cell, 40), {}, 1);
    }
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 2}));
    // Both lists stand at kOrigin, so the first must go before the second can be tested alone. The
    // clicks are cleared too, as both adapters share the vector.
    list->removeFromParent(true);
    clicks.clear();
    addList(lorimat::LMListViewAdapter::VERTICAL);
    // Cell 0 is at the top of a vertical list.
    touch(kOrigin + Point(50, 200), {}, 1);
    // Y grows upwards: in a height of 240, cell 0 covers 160 to 240 and cell 2 covers 0 to 80.
    touch(kOrigin + Point(50, 40), {}, 1);
    EXPECT_EQ(clicks, (std::vector<int>{0, 2}));
}

TEST_F(LMListViewTest, ADragScrollsWithoutClickingAndReusedCellsComeEmpty) {
    addList();
    const int firstFills = fills;
    // A width of 300 shows three cells of 100, and only those are filled out of ten.
    EXPECT_EQ(firstFills, 3);
    // Nine moves of 25 points and a lift at 250, far beyond the click limit.
    touch(kOrigin + Point(280, 40), {-250, 0}, 10);
    EXPECT_TRUE(clicks.empty());
    EXPECT_LT(list->getTableView()->getContentOffset().x, -200);
    EXPECT_GT(fills, firstFills);
    EXPECT_EQ(childrenAtFill, 0u) << "a reused cell is emptied before it is filled";
}

TEST_F(LMListViewTest, AListScaledToNothingOrSwitchedOffTakesNoTouch) {
    addList();
    list->setScale(0);
    // Neither this touch nor the one after switching off may click; the single check below covers
    // both.
    touch(kOrigin + Point(150, 40), {}, 1);
    list->setScale(1);
    list->setTouchEnabled(false, 0);
    touch(kOrigin + Point(150, 40), {}, 1);
    EXPECT_TRUE(clicks.empty());
    // The same touch now clicks cell 1, which proves that the earlier ones missed because of the
    // list's state and not because of the point.
    list->setTouchEnabled(true, 0);
    touch(kOrigin + Point(150, 40), {}, 1);
    EXPECT_EQ(clicks, std::vector<int>{1});
}

TEST_F(LMListViewTest, AClickThatRemovesTheListIsSafe) {
    // Takes its own list out of the scene in the middle of the click call.
    class RemovingAdapter : public lorimat::LMBaseAdapter {
    public:
        explicit RemovingAdapter(lorimat::LMListView** list)
            : LMBaseAdapter(HORIZONTAL, Size(300, 80), Size(100, 80)), list_(list) {}
        int getCount() override { return 3; }
        void cellClick(int) override { (*list_)->removeFromParent(true); }

    private:
        // The address of the fixture's field, not the list itself: the adapter is built before
        // create returns the list, and the field is read only on the click.
        lorimat::LMListView** list_;
    };
    list = lorimat::LMListView::create(new RemovingAdapter(&list));
    list->setPosition(kOrigin);
    list->setTouchEnabled(true, 0);
    view->addChild(list);
    driver->advance();
    // Holds a reference across the removal, so the parent can still be read afterwards.
    list->retain();
    touch(kOrigin + Point(50, 40), {}, 1);
    EXPECT_EQ(list->getParent(), nullptr);
    list->release();
    EXPECT_EQ(lorimat::LMListView::create(nullptr), nullptr);
}

TEST_F(LMListViewTest, LabelsAndTheColourLayer) {
    // 100 x 10 pixels give ten digits of 10 x 10.
    tree.writeImage("resource-android/digits.png", 100, 10);
    lorimat::LMLabelInt* number = lorimat::LMLabelInt::create(7, "digits.png", 10, 10);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "7");
    const unsigned renders = number->getRenderCount();
    number->setValue(7);
    // Setting the value already shown must not draw again, while a new value draws exactly once,
    // even when the number of digits changes.
    EXPECT_EQ(number->getRenderCount(), renders);
    number->setValue(42);
    EXPECT_EQ(number->getString(), "42");
    EXPECT_EQ(number->getRenderCount(), renders + 1);
    EXPECT_EQ(lorimat::LMLabelInt::create(1, "missing.png", 10, 10), nullptr);

    lorimat::LMLabel* label = lorimat::LMLabel::create("Hello", 18, Size(350, 50));
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getContentSize(), Size(350, 50));
    EXPECT_FALSE(label->getTouched());

    lorimat::LMColorLayer* white = lorimat::LMColorLayer::create(engine::Color4B(255, 255, 255, 255));
    // No size was passed in: the layer takes the 1024 x 768 of the design.
    EXPECT_EQ(white->getContentSize(), Size(1024, 768));
    EXPECT_EQ(white->getColor(), engine::Color3B(255, 255, 255));
}

} // namespace
