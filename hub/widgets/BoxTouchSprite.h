#pragma once

#include "framework/view/LMSprite.h"

#include <string>

/// Base of the hub's touchable widgets: its own touch on (priority 0); a touch that begins on it tints it grey
/// (150, 150, 150) and is claimed; moves do nothing. Subclasses do their steps in touchEnded with the helpers.
class BoxTouchSprite : public lorimat::LMSprite {
public:
    BoxTouchSprite(const std::string& image, const engine::Point& position);

    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override {}

    /// The hub's click effect "box_music/raw/box_click".
    static void click();
    /// Analytics event through the Java side, with the label when one is given.
    static void event(const std::string& name);
    static void event(const std::string& name, const std::string& label);

protected:
    /// White tint.
    void restore();
};
