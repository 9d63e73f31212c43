#pragma once

#include "engine/base/Geometry.h"

namespace lorimat {

class LMCellView;

/// What an LMListView shows and whom it tells about clicks. Owned by the list view it is given to.
class LMListViewAdapter {
public:
    enum Direction { HORIZONTAL = 0, VERTICAL = 1 };

    virtual ~LMListViewAdapter() = default;
    /// HORIZONTAL (cell 0 at the left) or VERTICAL (cell 0 at the top).
    virtual int getDirection() = 0;
    /// Size of the visible list, in points.
    virtual engine::Size getSize() = 0;
    virtual engine::Size getCellSize() = 0;
    virtual int getCount() = 0;
    /// Fills the cell for the index; a reused cell comes empty.
    virtual void getView(LMCellView* cell, int index) = 0;
    /// A click on the cell of the index (a touch under 150 ms that moved less than 10 points on each axis).
    virtual void cellClick(int index) = 0;
};

} // namespace lorimat
