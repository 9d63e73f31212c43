#pragma once

#include "framework/widget/LMListViewAdapter.h"

namespace lorimat {

/// Adapter with the list's shape kept in fields; no cells and no click action until a subclass adds them.
class LMBaseAdapter : public LMListViewAdapter {
public:
    LMBaseAdapter() = default;
    LMBaseAdapter(int direction, const engine::Size& size, const engine::Size& cellSize)
        : direction_(direction), size_(size), cellSize_(cellSize) {}

    int getDirection() override { return direction_; }
    engine::Size getSize() override { return size_; }
    engine::Size getCellSize() override { return cellSize_; }
    int getCount() override { return 0; }
    void getView(LMCellView*, int) override {}
    void cellClick(int) override {}

protected:
    int direction_ = HORIZONTAL;
    engine::Size size_;
    engine::Size cellSize_;
};

} // namespace lorimat
