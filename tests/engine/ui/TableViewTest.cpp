/*
 * Drives TableView with a source that counts cells and records touches, and checks which cells
 * exist, where they lie and which touches get through. Source serves ten 30 x 20 cells unless a
 * test changes that, and the fixture builds the tables, keeps them alive and takes them down.
 * Tests scroll with setContentOffset() or with tap(), which calls the touch handlers directly.
 * Offsets move the container, so a cell appears at its own position plus the offset.
 */
#include "engine/ui/TableView.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/Touch.h"
#include "engine/ui/TableViewCell.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Source : TableViewDataSource, TableViewDelegate {
    unsigned count = 10;
    Size cell{30, 20};
    int created = 0, reused = 0;
    std::vector<unsigned> touched;

    Size cellSizeForTable(TableView*) override { return cell; }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    // Asks for a retired cell first and creates one only when dequeueCell() gives null, so the two
    // counters show whether cells are recycled. The index is not set here: a reused cell must
    // arrive with kInvalidIndex, and the table numbers it afterwards.
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override {
        TableViewCell* c = table->dequeueCell();
        if (c) {
            ++reused;
            EXPECT_EQ(c->getIdx(), TableViewCell::kInvalidIndex) << "reused cells come back reset";
        } else {
            c = TableViewCell::create();
            ++created;
        }
        return c;
    }
    void tableCellTouched(TableView*, TableViewCell* c) override { touched.push_back(c->getIdx()); }
};

struct TableViewTest : ::testing::Test {
    // onEnter() is called by hand because no scene runs the table. The extra reference keeps it
    // alive until TearDown() gives it back.
    TableView* make(TableView::Direction direction, Size view) {
        TableView* table = TableView::create(&source, view);
        table->setDelegate(&source);
        table->setDirection(direction);
        table->onEnter();
        tables.push_back(table);
        table->retain();
        return table;
    }
    void TearDown() override {
        // onExit() pairs with the onEnter() in make() and comes before the release; the pool is
        // drained last.
        for (TableView* table : tables) {
            table->onExit();
            table->release();
        }
        AutoreleasePool::getInstance()->drain();
    }
    // A whole touch at design points, through the table's own handlers.
    void tap(TableView* table, Point from, Point to) {
        auto* touch = new Touch;
        touch->setTouchInfo(1, from, from);
        // A touch that touchBegan() refuses gets no move or end. A claimed one gets a move even
        // when both points are equal.
        bool claimed = table->touchBegan(touch);
        if (claimed) {
            touch->setTouchInfo(1, to, to);
            table->touchMoved(touch);
            table->touchEnded(touch);
        }
        touch->release();
    }
    Source source;
    std::vector<TableView*> tables;
};

TEST_F(TableViewTest, OnlyCellsInViewExistAndScrolledOutCellsAreReused) {
    TableView* table = make(TableView::Direction::Horizontal, Size(100, 20));
    // The view spans 0 to 100, so cell 3, from 90 to 120, counts although only part of it shows.
    EXPECT_EQ(table->visibleIndices(), (std::vector<unsigned>{0, 1, 2, 3}));
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 4u);
    int createdAtStart = source.created;

    // The view covers content from -offset to -offset + 100. At -90 that is 90 to 190: cell 2 ends
    // exactly at the edge and drops out, while cell 6, from 180, comes in. The clamped -200 shows
    // 200 to 300, cells 6 to 9.
    const struct {
        float offsetX;
        std::vector<unsigned> visible;
    } scrolls[] = {
        {-60, {2, 3, 4, 5}},
        {-90, {3, 4, 5, 6}},
        {-500, {6, 7, 8, 9}}, // clamped to the last page: 300 - 100
        {50, {0, 1, 2, 3}},   // clamped to the start
    };
    for (const auto& s : scrolls) {
        table->setContentOffset(Point(s.offsetX, 0));
        EXPECT_EQ(table->visibleIndices(), s.visible) << s.offsetX;
        for (unsigned idx : s.visible) {
            ASSERT_NE(table->cellAtIndex(idx), nullptr) << idx;
            // Positions are relative to the container, so scrolling doesn't change them.
            EXPECT_EQ(table->cellAtIndex(idx)->getPosition(), Point(30.0f * idx, 0));
        }
        EXPECT_EQ(table->getContainer()->getChildrenCount(), s.visible.size());
    }
    EXPECT_EQ(table->getContentOffset(), Point(0, 0));
    EXPECT_EQ(source.created, createdAtStart) << "scrolling makes no new cells";
    EXPECT_GT(source.reused, 0);
}

TEST_F(TableViewTest, VerticalListsPutTheFirstCellOnTop) {
    TableView* table = make(TableView::Direction::Vertical, Size(30, 50));
    EXPECT_EQ(table->visibleIndices(), (std::vector<unsigned>{0, 1, 2}));
    TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    // The content is 10 * 20 = 200 high and y points up, so cell 0 has its bottom at 180. Showing
    // the top of it in a view of 50 takes an offset of 50 - 200 = -150.
    EXPECT_EQ(first->getPosition(), Point(0, 180));
    EXPECT_EQ(table->getContentOffset(), Point(0, -150));
    table->setContentOffset(Point(0, 0));
    EXPECT_EQ(table->visibleIndices(), (std::vector<unsigned>{7, 8, 9}));

    source.count = 2;
    table->reloadData();
    EXPECT_EQ(table->visibleIndices(), (std::vector<unsigned>{0, 1}));
    // Two cells are 40 high, so the offset is 50 - 40 = 10.
    EXPECT_EQ(table->getContentOffset(), Point(0, 10)) << "a short list stays at the top";
}

TEST_F(TableViewTest, TouchesReachTheDelegateOnlyWithoutScrolling) {
    TableView* table = make(TableView::Direction::Horizontal, Size(100, 20));
    // The rows share one table and depend on their order. The drag moves 40 to the left, and x =
    // 25 then falls on content x = 65, inside cell 2 (60 to 90).
    const struct {
        const char* label;
        Point from, to;
        std::vector<unsigned> touched;
        float offsetAfter;
    } cases[] = {
        {"tap on cell 1", Point(45, 10), Point(45, 10), {1}, 0},
        {"small wobble still a tap", Point(70, 10), Point(75, 12), {2}, 0},
        {"drag scrolls instead", Point(80, 10), Point(40, 10), {}, -40},
        {"outside the view", Point(150, 10), Point(150, 10), {}, -40},
        {"tap after the scroll hits cell 2", Point(25, 10), Point(25, 10), {2}, -40},
    };
    for (const auto& c : cases) {
        source.touched.clear();
        tap(table, c.from, c.to);
        EXPECT_EQ(source.touched, c.touched) << c.label;
        EXPECT_FLOAT_EQ(table->getContentOffset().x, c.offsetAfter) << c.label;
    }

    table->setScale(0); // how lists are hidden
    source.touched.clear();
    // The origin is the one point that a table shrunk to nothing could still seem to cover.
    tap(table, Point(0, 0), Point(0, 0));
    EXPECT_TRUE(source.touched.empty()) << "a table scaled to nothing takes no touch";
}

} // namespace
