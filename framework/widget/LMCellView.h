#pragma once

#include "engine/ui/TableViewCell.h"
#include "framework/core/LMObject.h"

namespace lorimat {

/// One cell of an LMListView; emptied (children removed) when the list takes it back for reuse.
class LMCellView : public engine::TableViewCell, public LMObject {
    LM_CLASS_DECLARE(LMCellView)

public:
    /// Autoreleased.
    static LMCellView* create();
    void reset() override;

protected:
    LMCellView() = default;
};

} // namespace lorimat
