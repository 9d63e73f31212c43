#pragma once

#include "framework/widget/LMBaseAdapter.h"

#include <string>

/// Adapter of a hub's app list for one category: the cached records of the category (BoxDBModel) as cells of
/// logo, hot mark and short name. A click on the game itself starts it; any other app opens its info pop-up.
class BoxLayer3_ListView : public lorimat::LMBaseAdapter {
public:
    explicit BoxLayer3_ListView(int type);

    int getCount() override;
    void getView(lorimat::LMCellView* cell, int index) override;
    void cellClick(int index) override;

    int getType() const { return type_; }
    /// The image a cell shows for a logo file name: the SD-card logo when it is a valid image, else the
    /// asset "box/logo/<name>", else "box/logo/default.png". A damaged SD-card logo is deleted and fetched again.
    static std::string logoImage(const std::string& logo, const std::string& darkLogo);

private:
    int type_;
};
