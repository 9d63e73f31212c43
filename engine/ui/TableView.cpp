/*
 * Shows a long list with few cells by moving one container node behind a fixed view. Each change
 * of offset works out which indices are in view, recycles the cells that left and asks the data
 * source for those that came in. A cell in use carries one reference owned by the table, which
 * passes to the free pool and from there to dequeueCell's caller through autorelease. Touches
 * either highlight and report a cell or, past the threshold, drop it and move the container. In
 * vertical lists y grows upwards, so slot numbers and cell indices run in opposite directions.
 */
#include "engine/ui/TableView.h"

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/ui/TableViewCell.h"

#include <algorithm>
#include <cmath>

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    auto* table = new TableView;
    if (!table->initWithViewSize(dataSource, viewSize)) {
        table->release();
        return nullptr;
    }
    table->autorelease();
    return table;
}

bool TableView::initWithViewSize(TableViewDataSource* dataSource, const Size& viewSize) {
    if (!Layer::init()) return false;
    dataSource_ = dataSource;
    viewSize_ = viewSize;
    setContentSize(viewSize);
    setTouchMode(TouchMode::OneByOne);
    container_ = Node::create();
    // The table keeps its own reference beside the parent link. The container must exist before
    // reloadData, which moves and sizes it.
    container_->retain();
    addChild(container_);
    reloadData();
    return true;
}

// The touched cell, the cells in use and the free cells each carry a reference of the table's, so
// all three are released. The container is null when init failed early.
TableView::~TableView() {
    releaseTouchedCell();
    for (auto& entry : usedCells_)
        entry.second->release();
    for (TableViewCell* cell : freeCells_)
        cell->release();
    if (container_) container_->release();
}

void TableView::setDirection(Direction direction) {
    if (direction == direction_) return;
    direction_ = direction;
    reloadData();
}

// Always reloads, so the list goes back to its first cell even when the size is unchanged.
void TableView::setViewSize(const Size& size) {
    viewSize_ = size;
    setContentSize(size);
    reloadData();
}

void TableView::reloadData() {
    releaseTouchedCell();
    // The reference held by usedCells_ moves to freeCells_ with the cell, so nothing is retained
    // or released. Filling the pool before updateVisibleCells lets the data source reuse these
    // cells at once.
    for (auto& entry : usedCells_) {
        TableViewCell* cell = entry.second;
        container_->removeChild(cell, true);
        cell->reset();
        freeCells_.push_back(cell);
    }
    usedCells_.clear();
    relayout();
    // A vertical list starts at its lowest offset, where the top of the content meets the top of
    // the view: content 1000 high in a view of 300 starts at -700. The position is set directly,
    // so the delegate hears of no scroll.
    Point start = direction_ == Direction::Horizontal ? Point(0, 0) : Point(0, minContainerOffset().y);
    container_->setPosition(start);
    updateVisibleCells();
}

// A missing data source or a cell size that is not positive gives a count of 0. The divisions by
// cell size in visibleIndices and indexAt rely on that, as both return early for an empty table.
void TableView::relayout() {
    cellSize_ = dataSource_ ? dataSource_->cellSizeForTable(this) : Size();
    cellCount_ =
        dataSource_ && cellSize_.width > 0 && cellSize_.height > 0 ? dataSource_->numberOfCellsInTableView(this) : 0;
    float count = static_cast<float>(cellCount_);
    container_->setContentSize(direction_ == Direction::Horizontal ? Size(cellSize_.width * count, cellSize_.height)
                                                                   : Size(cellSize_.width, cellSize_.height * count));
}

// For a view of 300 and content of 1000 both directions give -700. For content of 200 a horizontal
// list gives 0 and a vertical one 100, which lifts the short list to the top of the view.
Point TableView::minContainerOffset() const {
    const Size& content = container_->getContentSize();
    if (direction_ == Direction::Horizontal) return Point(std::min(0.0f, viewSize_.width - content.width), 0);
    return Point(0, viewSize_.height - content.height);
}

Point TableView::maxContainerOffset() const {
    if (direction_ == Direction::Horizontal) return Point(0, 0);
    // A list shorter than the view stays at the top.
    return Point(0, std::max(0.0f, minContainerOffset().y));
}

Point TableView::getContentOffset() const {
    return container_->getPosition();
}

void TableView::setContentOffset(const Point& offset) {
    Point low = minContainerOffset(), high = maxContainerOffset();
    Point clamped(std::min(high.x, std::max(low.x, offset.x)), std::min(high.y, std::max(low.y, offset.y)));
    if (direction_ == Direction::Horizontal)
        clamped.y = 0;
    else
        clamped.x = 0;
    // At either end of the content the clamped offset stays the same, so further dragging neither
    // updates cells nor calls the delegate.
    if (clamped == container_->getPosition()) return;
    container_->setPosition(clamped);
    updateVisibleCells();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// With 10 cells 100 high, cell 0 sits at y 900 and cell 9 at 0. The index must be below
// cellCount_, or the unsigned subtraction wraps.
Point TableView::cellPosition(unsigned idx) const {
    if (direction_ == Direction::Horizontal) return Point(cellSize_.width * static_cast<float>(idx), 0);
    return Point(0, cellSize_.height * static_cast<float>(cellCount_ - 1 - idx));
}

std::vector<unsigned> TableView::visibleIndices() const {
    std::vector<unsigned> indices;
    if (cellCount_ == 0) return indices;
    Point offset = container_->getPosition();
    float low, high, step;
    if (direction_ == Direction::Horizontal) {
        low = -offset.x;
        high = low + viewSize_.width;
        step = cellSize_.width;
    } else {
        low = -offset.y;
        high = low + viewSize_.height;
        step = cellSize_.height;
    }
    long last = static_cast<long>(cellCount_) - 1;
    long first = std::max(0L, static_cast<long>(std::floor(low / step)));
    // The ceiling less one leaves out a slot that only touches the far edge. With 10 cells of 100,
    // a view of 300 and a vertical offset of -700, the range is 700 to 1000, so slots 7 to 9 are
    // in view, which are cells 2, 1 and 0.
    long end = std::min(last, static_cast<long>(std::ceil(high / step)) - 1);
    for (long slot = first; slot <= end; ++slot) {
        // Slots count from the container's origin; vertical lists put cell 0 in the top slot.
        long idx = direction_ == Direction::Horizontal ? slot : last - slot;
        indices.push_back(static_cast<unsigned>(idx));
    }
    // updateVisibleCells runs a binary search on this list, and vertical lists fill it in
    // descending order.
    std::sort(indices.begin(), indices.end());
    return indices;
}

// Works in two passes: cells out of view go to the pool first, so the second pass can hand them
// out again for the indices that came into view.
void TableView::updateVisibleCells() {
    std::vector<unsigned> visible = visibleIndices();
    for (auto it = usedCells_.begin(); it != usedCells_.end();) {
        if (std::binary_search(visible.begin(), visible.end(), it->first)) {
            ++it;
            continue;
        }
        TableViewCell* cell = it->second;
        // The cell is about to be reset and may soon show another index, so the running touch must
        // not report it.
        if (cell == touchedCell_) releaseTouchedCell();
        container_->removeChild(cell, true);
        cell->reset();
        freeCells_.push_back(cell);
        it = usedCells_.erase(it);
    }
    for (unsigned idx : visible) {
        if (usedCells_.count(idx)) continue;
        TableViewCell* cell = dataSource_ ? dataSource_->tableCellAtIndex(this, idx) : nullptr;
        // An index without a cell stays out of usedCells_, so the next update asks for it again.
        if (!cell) {
            log("TABLEVIEW: no cell for index %u", idx);
            continue;
        }
        // This is the reference usedCells_ owns. It also keeps the cell alive while it is taken
        // from another parent below.
        cell->retain();
        cell->setIdx(idx);
        cell->setAnchorPoint(Point(0, 0));
        cell->setPosition(cellPosition(idx));
        if (cell->getParent() != container_) {
            if (cell->getParent()) cell->removeFromParent(false);
            container_->addChild(cell);
        }
        usedCells_[idx] = cell;
    }
}

// The pool's reference is handed to the autorelease pool, so a caller who wants to keep the cell
// must retain it. The cell freed last comes out first.
TableViewCell* TableView::dequeueCell() {
    if (freeCells_.empty()) return nullptr;
    TableViewCell* cell = freeCells_.back();
    freeCells_.pop_back();
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
    auto it = usedCells_.find(idx);
    return it == usedCells_.end() ? nullptr : it->second;
}

// Only empties the slot; updateVisibleCells then finds the index missing and asks the data source
// for it.
void TableView::updateCellAtIndex(unsigned idx) {
    auto it = usedCells_.find(idx);
    if (it == usedCells_.end()) return;
    TableViewCell* cell = it->second;
    if (cell == touchedCell_) releaseTouchedCell();
    container_->removeChild(cell, true);
    cell->reset();
    freeCells_.push_back(cell);
    usedCells_.erase(it);
    updateVisibleCells();
}

unsigned TableView::indexAt(const Point& p) const {
    if (cellCount_ == 0) return TableViewCell::kInvalidIndex;
    float along = direction_ == Direction::Horizontal ? p.x / cellSize_.width : p.y / cellSize_.height;
    // Tested before the cast, because a negative float has no defined unsigned value. With 10
    // cells 100 high, y 950 lies in slot 9, which is cell 0.
    if (along < 0 || along >= static_cast<float>(cellCount_)) return TableViewCell::kInvalidIndex;
    auto slot = static_cast<unsigned>(along);
    return direction_ == Direction::Horizontal ? slot : cellCount_ - 1 - slot;
}

bool TableView::hitsView(const Point& world) const {
    // A hidden ancestor hides the table too, so the whole parent chain is checked.
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    AffineTransform toWorld = nodeToWorldTransform();
    // A table scaled to nothing (a hidden list) takes no touches.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    Point local = convertToNodeSpace(world);
    return Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(local);
}

Rect TableView::getViewRectInWorld() const {
    return nodeToWorldTransform().apply(Rect(0, 0, viewSize_.width, viewSize_.height));
}

// Does not tell the delegate; callers that want the highlight taken back call tableCellUnhighlight
// first.
void TableView::releaseTouchedCell() {
    if (!touchedCell_) return;
    touchedCell_->release();
    touchedCell_ = nullptr;
}

bool TableView::touchBegan(Touch* touch) {
    if (!isRunning() || !hitsView(touch->getLocation())) return false;
    touchStart_ = touch->getLocation();
    touchMoved_ = false;
    releaseTouchedCell();
    unsigned idx = indexAt(container_->convertToNodeSpace(touch->getLocation()));
    if (TableViewCell* cell = idx == TableViewCell::kInvalidIndex ? nullptr : cellAtIndex(idx)) {
        touchedCell_ = cell;
        // Keeps the cell alive for the length of the touch, even if the table recycles it
        // meanwhile.
        cell->retain();
        if (delegate_) delegate_->tableCellHighlight(this, cell);
    }
    // Also true where no cell was hit, so a drag that starts on an empty part of the view can
    // scroll.
    return true;
}

void TableView::touchMoved(Touch* touch) {
    Point moved = touch->getLocation() - touchStart_;
    float along = direction_ == Direction::Horizontal ? moved.x : moved.y;
    // A move of exactly 7 points is not yet a scroll. Once scrolling has begun the threshold no
    // longer counts, so moving back towards the start keeps scrolling.
    if (!touchMoved_ && std::fabs(along) <= kScrollThreshold) return;
    if (!touchMoved_) {
        touchMoved_ = true;
        if (touchedCell_ && delegate_) delegate_->tableCellUnhighlight(this, touchedCell_);
        releaseTouchedCell();
    }
    // Scroll in the table's own space, so a scaled or rotated table follows the finger.
    Point delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    Point offset = getContentOffset();
    if (direction_ == Direction::Horizontal)
        offset.x += delta.x;
    else
        offset.y += delta.y;
    setContentOffset(offset);
}

void TableView::touchEnded(Touch* touch) {
    // Pointer and reference are taken out of the member first, so a delegate that calls reloadData
    // cannot release the cell while it is being reported. The local reference is given up only
    // after the callbacks.
    TableViewCell* cell = touchedCell_;
    touchedCell_ = nullptr;
    if (cell && !touchMoved_ && cell->getParent() == container_ && delegate_) {
        delegate_->tableCellUnhighlight(this, cell);
        delegate_->tableCellTouched(this, cell);
    }
    if (cell) cell->release();
    touchMoved_ = false;
}

void TableView::touchCancelled(Touch* touch) {
    // After a scroll has begun touchedCell_ is already null, so the delegate gets no second
    // unhighlight.
    if (touchedCell_ && delegate_) delegate_->tableCellUnhighlight(this, touchedCell_);
    releaseTouchedCell();
    touchMoved_ = false;
}

} // namespace engine
