#pragma once

#include "engine/nodes/Node.h"

namespace engine {

/// One row (or column) of a table view. The data source fills it; the table places it and reuses it.
class TableViewCell : public Node {
public:
    static constexpr unsigned kInvalidIndex = ~0u;

    /// Autoreleased.
    static TableViewCell* create();
    unsigned getIdx() const { return idx_; }
    void setIdx(unsigned idx) { idx_ = idx; }
    /// Called when the table takes the cell back for reuse: forgets its index. Overrides call the base.
    virtual void reset() { idx_ = kInvalidIndex; }

private:
    unsigned idx_ = kInvalidIndex;
};

} // namespace engine
