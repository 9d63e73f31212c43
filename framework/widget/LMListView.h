#pragma once

#include "engine/nodes/Node.h"
#include "engine/ui/TableView.h"
#include "framework/core/LMObject.h"
#include "framework/view/LMTouch.h"

#include <memory>

namespace engine {
class Touch;
}

namespace lorimat {

class LMListViewAdapter;

/// Scrolling list on the engine's table view, fed by an adapter. A touch node of its view: the view offers it
/// touches (LMTouch); scaled to 0 it takes none, which is how a list is hidden. Its position is the list's
/// bottom-left corner. Autoreleased at creation. Engine thread only.
class LMListView : public engine::Node,
                   public LMObject,
                   public LMTouch,
                   private engine::TableViewDataSource,
                   private engine::TableViewDelegate {
    LM_CLASS_DECLARE(LMListView)

public:
    /// Longest touch that still clicks, in seconds, and the move it may make on each axis, in points.
    static constexpr double kClickSeconds = 0.15;
    static constexpr float kClickDistance = 10.0f;

    /// Autoreleased; takes the adapter over (deleted with the list). Null for a null adapter.
    static LMListView* create(LMListViewAdapter* adapter);
    ~LMListView() override;

    LMListViewAdapter* getAdapter() const { return adapter_.get(); }
    engine::TableView* getTableView() const { return table_; }
    /// Asks the adapter again for the count and the cells.
    void reloadData();

    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override;
    void touchEnded(const engine::Point& point) override;
    void touchCancle(const engine::Point& point) override;

    void onEnter() override;
    void onExit() override;

protected:
    LMListView();

private:
    bool initWithAdapter(LMListViewAdapter* adapter);
    engine::Point toWorld(const engine::Point& point) const;
    void endTouch();

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override {}
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;

    std::unique_ptr<LMListViewAdapter> adapter_;
    engine::TableView* table_ = nullptr;
    engine::Touch* touch_ = nullptr;
    engine::Point touchStart_;
    double touchStartTime_ = 0;
    int touchedIndex_ = -1;
};

} // namespace lorimat
