#pragma once

#include "framework/view/LMSprite.h"

class NewOldModel;

/// The panda (tag 3: a tap greets, or it is dragged to sweep) and the broom (a tap hands it to the panda).
class BesomSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    BesomSprite(const std::string& image, const engine::Point& position, int tag, NewOldModel* model);
    BesomSprite(const std::string& image, const engine::Point& position, NewOldModel* model);

    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override;
    void touchEnded(const engine::Point& point) override;
    /// A drag of the panda taken away by the system stops its sweep; only a release ends the path.
    void touchCancle(const engine::Point& point) override;

private:
    NewOldModel* model_;
};
