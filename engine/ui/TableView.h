#pragma once

#include "engine/nodes/Layer.h"

#include <map>
#include <vector>

namespace engine {

class TableView;
class TableViewCell;

/// Supplies a table's cells. Borrowed by the table: must outlive it (or be cleared with setDataSource(nullptr)).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    /// A cell for the index: table->dequeueCell() when it answers one, else a new cell. The table retains it.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

/// Hears about touches and scrolling. Borrowed, like the data source.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    /// A touch began and ended on the cell without scrolling the table.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    virtual void scrollViewDidScroll(TableView* table) {}
};

/// A scrolling list of equal cells over a view of fixed size. Only the cells in view exist as children; cells that
/// scroll out are kept for reuse (dequeueCell). A touch that moves more than kScrollThreshold points along the
/// direction scrolls the table; one that ends without scrolling on a cell is reported to the delegate.
/// Cell 0 is at the left (horizontal) or at the top (vertical). Takes touches one by one while touch is enabled.
class TableView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };
    /// Points a touch may move before it scrolls instead of touching a cell.
    static constexpr float kScrollThreshold = 7.0f;

    /// Autoreleased; the data source is borrowed. Cells load at once.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    ~TableView() override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return delegate_; }
    /// Reloads the cells.
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }

    /// Drops every cell into the reuse pool and asks the data source again, from the first cell.
    void reloadData();
    /// A cell taken back for reuse, autoreleased; null when none is free.
    TableViewCell* dequeueCell();
    /// The cell shown at the index; null when it is not in view.
    TableViewCell* cellAtIndex(unsigned idx) const;
    /// Asks the data source again for the cell at the index when it is in view.
    void updateCellAtIndex(unsigned idx);
    /// Indices of the cells in view, ascending.
    std::vector<unsigned> visibleIndices() const;
    size_t freeCellCount() const { return freeCells_.size(); }

    /// Position of the content inside the view (0 = first cell at the start), clamped to the content.
    void setContentOffset(const Point& offset);
    Point getContentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    Node* getContainer() const { return container_; }
    /// The view's rectangle in world space, for clipping.
    Rect getViewRectInWorld() const;
    bool isTouchMoved() const { return touchMoved_; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

protected:
    TableView() = default;
    bool initWithViewSize(TableViewDataSource* dataSource, const Size& viewSize);

private:
    void relayout();
    void updateVisibleCells();
    Point cellPosition(unsigned idx) const;
    /// The index under a point of the container's space; kInvalidIndex when none.
    unsigned indexAt(const Point& inContainer) const;
    bool hitsView(const Point& world) const;
    void releaseTouchedCell();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Horizontal;
    Size viewSize_;
    Size cellSize_;
    unsigned cellCount_ = 0;
    Node* container_ = nullptr;
    std::map<unsigned, TableViewCell*> usedCells_;
    std::vector<TableViewCell*> freeCells_;
    Point touchStart_;
    bool touchMoved_ = false;
    TableViewCell* touchedCell_ = nullptr;
};

} // namespace engine
