#pragma once

#include "engine/base/Geometry.h"
#include "framework/core/LMMediator.h"

namespace engine {
class Array;
}
namespace lorimat {
class LMScene;
}

/// The lesson menu's model: builds the menu and drives the wrap-around carousel of the nine lesson cards.
/// Takes the touches of its view; points are in the model's node space.
class WelcomModel : public lorimat::LMMediator {
public:
    /// Autoreleased as mediators are; creates and retains the card array.
    explicit WelcomModel(lorimat::LMView* view);
    ~WelcomModel() override;

    bool init() override;

    void addPlayBtn();
    /// The nine cards, in the saved layout while "savePos" is set, else in the default row.
    void listScene(engine::Array* cards);
    /// True (and "welClick" := true) when the point lies in "welcome.welcomerect".
    bool welcomTouch(const engine::Point& point);
    void setPosition(engine::Array* cards, float dx);
    /// Wraps end cards until the row covers the screen again.
    void resetPosition(engine::Array* cards);
    void clickOrMove(engine::Array* cards, const engine::Point& point);
    void enterScene(int tag, engine::Array* cards);
    void managetScene(lorimat::LMScene* scene, engine::Array* cards);

    engine::Array* getCards() const { return cards_; }

    /// The view's touches that no button took; points in the view's space.
    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override;
    void touchEnded(const engine::Point& point) override;
    void touchCancle(const engine::Point& point) override;

private:
    engine::Array* cards_;
    engine::Point lastPoint_;
    engine::Point currentPoint_;
};
