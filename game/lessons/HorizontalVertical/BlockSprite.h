#pragma once

#include "framework/view/LMSprite.h"

class HorizontalVerticalModel;

/// A block of the ladder: a template the child drags copies from (tags 1, 2), a dragged copy (101, 102), an
/// outline on the ladder (31 to 36), or a placed block (10).
class BlockSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    BlockSprite(const std::string& image, const engine::Point& position, int tag, HorizontalVerticalModel* model);
    BlockSprite(const std::string& image, const engine::Point& position, HorizontalVerticalModel* model);

    /// A template: makes a copy that follows the finger and ends the guide; claims the touch.
    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override;
    /// The template goes back; the model places or drops the copy.
    void touchEnded(const engine::Point& point) override;
    void touchCancle(const engine::Point& point) override;

    /// 1 (horizontal) or 2 (vertical).
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    /// On an outline: whether a block may be dropped there.
    bool isAccepting() const { return accepting_; }
    void setAccepting(bool accepting) { accepting_ = accepting; }

private:
    engine::Point start_;
    bool accepting_ = false;
    int type_ = 0;
    HorizontalVerticalModel* model_;
};
