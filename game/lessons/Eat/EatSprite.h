#pragma once

#include "framework/view/LMSprite.h"

class EatModel;

/// A touchable piece of the hungry/full lesson: the match (a tap lights the stove) or a food (dragged to the
/// girl, back to its place when dropped elsewhere).
class EatSprite : public lorimat::LMSprite {
public:
    enum Kind { kMatch, kFood };

    /// The model is borrowed: it outlives the sprites of its view.
    EatSprite(const std::string& image, const engine::Point& position, int tag, Kind kind, EatModel* model);

    /// The match: lights the stove, not claimed. A food: picked up when the model lets it.
    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override;
    void touchEnded(const engine::Point& point) override;
    void touchCancle(const engine::Point& point) override;

    Kind getKind() const { return kind_; }
    /// Where a food goes back to.
    const engine::Point& getHome() const { return home_; }

private:
    Kind kind_;
    engine::Point home_;
    engine::Point grabOffset_;
    EatModel* model_;
};
