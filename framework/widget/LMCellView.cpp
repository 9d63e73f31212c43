/*
 * Makes autoreleased cells, and on reset drops their children so that reused cells carry no old
 * content.
 */
#include "framework/widget/LMCellView.h"

namespace lorimat {

LM_CLASS_DEFINE(LMCellView, LMObject)

LMCellView* LMCellView::create() {
    auto* cell = new LMCellView;
    cell->init();
    cell->autorelease();
    return cell;
}

void LMCellView::reset() {
    engine::TableViewCell::reset();
    removeAllChildren(true);
}

} // namespace lorimat
