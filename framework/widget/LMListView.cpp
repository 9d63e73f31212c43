/*
 * Wraps an engine table view and turns the view's point-based touches into engine touches for it.
 * One Touch object lives from touchBegan to the end or cancel; the table scrolls with it and
 * reports the highlighted cell, whose index is kept. The list itself decides on release whether
 * the touch was a click, and tells the adapter. The table in turn asks the list for sizes, counts
 * and cells, which come from the adapter.
 */
#include "framework/widget/LMListView.h"

#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "framework/view/LMTouchParent.h"
#include "framework/widget/LMCellView.h"
#include "framework/widget/LMListViewAdapter.h"

#include <cmath>

namespace lorimat {

LM_CLASS_DEFINE(LMListView, LMObject)

LMListView::LMListView() : LMTouch(this) {}

LMListView* LMListView::create(LMListViewAdapter* adapter) {
    if (!adapter) return nullptr;
    auto* list = new LMListView;
    if (!list->initWithAdapter(adapter)) {
        list->release();
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool LMListView::initWithAdapter(LMListViewAdapter* adapter) {
    // Ownership is taken before anything can fail, so releasing a half-built list also deletes the
    // adapter.
    adapter_.reset(adapter);
    if (!init()) return false;
    engine::Size size = adapter_->getSize();
    setAnchorPoint(engine::Point(0, 0));
    setContentSize(size);
    table_ = engine::TableView::create(this, size);
    if (!table_) return false;
    // A reference of the list's own, besides the one from addChild, keeps table_ valid until the
    // destructor has detached it.
    table_->retain();
    table_->setDelegate(this);
    table_->setDirection(adapter_->getDirection() == LMListViewAdapter::VERTICAL
                             ? engine::TableView::Direction::Vertical
                             : engine::TableView::Direction::Horizontal);
    addChild(table_);
    return true;
}

LMListView::~LMListView() {
    if (touch_) touch_->release();
    if (table_) {
        // The table's cells may still ask: it must not reach a half-destroyed list.
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
        table_->release();
    }
}

void LMListView::reloadData() {
    if (table_) table_->reloadData();
}

engine::Point LMListView::toWorld(const engine::Point& point) const {
    if (auto* parent = dynamic_cast<engine::Node*>(getTouchParent())) return parent->convertToWorldSpace(point);
    return point;
}

bool LMListView::touchBegan(const engine::Point& point) {
    if (!table_) return false;
    // Drops a touch still held from a sequence that never ended, so it does not leak.
    endTouch();
    touch_ = new engine::Touch;
    touch_->setTouchInfo(0, point, toWorld(point));
    // Cleared before the table sees the touch, because tableCellHighlight may set it from then on.
    touchedIndex_ = -1;
    if (!table_->touchBegan(touch_)) {
        endTouch();
        return false;
    }
    touchStart_ = point;
    touchStartTime_ = engine::Director::getInstance()->getTotalTime();
    return true;
}

void LMListView::touchMoved(const engine::Point& point) {
    if (!touch_) return;
    touch_->setTouchInfo(0, point, toWorld(point));
    table_->touchMoved(touch_);
}

void LMListView::touchEnded(const engine::Point& point) {
    if (!touch_) return;
    touch_->setTouchInfo(0, point, toWorld(point));
    table_->touchEnded(touch_);
    double elapsed = engine::Director::getInstance()->getTotalTime() - touchStartTime_;
    // Each axis is checked alone: 0.1 s with a move of (9, 9) clicks, while a move of exactly 10
    // on one axis does not.
    bool click = elapsed < kClickSeconds && std::fabs(point.x - touchStart_.x) < kClickDistance &&
                 std::fabs(point.y - touchStart_.y) < kClickDistance;
    // Copied first, as endTouch resets the member to -1.
    int index = touchedIndex_;
    endTouch();
    if (click && index >= 0 && adapter_) {
        // The click may replace the scene and with it this list.
        retain();
        adapter_->cellClick(index);
        release();
    }
}

void LMListView::touchCancle(const engine::Point& point) {
    if (!touch_) return;
    table_->touchCancelled(touch_);
    endTouch();
}

void LMListView::endTouch() {
    if (touch_) touch_->release();
    touch_ = nullptr;
    touchedIndex_ = -1;
}

void LMListView::onEnter() {
    engine::Node::onEnter();
    touchOnEnter();
}

void LMListView::onExit() {
    touchOnExit();
    engine::Node::onExit();
}

engine::Size LMListView::cellSizeForTable(engine::TableView*) {
    return adapter_ ? adapter_->getCellSize() : engine::Size();
}

engine::TableViewCell* LMListView::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // Null when there is no cell to reuse, and also for a cell of another class; both cases get a
    // new one.
    LMCellView* cell = dynamic_cast<LMCellView*>(table->dequeueCell());
    if (!cell) cell = LMCellView::create();
    if (adapter_) adapter_->getView(cell, static_cast<int>(idx));
    return cell;
}

unsigned LMListView::numberOfCellsInTableView(engine::TableView*) {
    if (!adapter_) return 0;
    int count = adapter_->getCount();
    // A negative count cast directly would become a huge unsigned number, so it counts as an empty
    // list.
    return count > 0 ? static_cast<unsigned>(count) : 0;
}

void LMListView::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    // Only remembered here; touchEnded acts on it if the touch proves to be a click.
    touchedIndex_ = static_cast<int>(cell->getIdx());
}

} // namespace lorimat
