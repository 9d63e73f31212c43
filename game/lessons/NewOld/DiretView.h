#pragma once

#include "framework/view/LMView.h"

namespace engine {
class RenderTexture;
}
namespace lorimat {
class LMSprite;
}

/// The dirt over the scene: a screen-sized render texture holding "newOldScene/dirt.png", wiped under the
/// finger while the user default "dirtTouch" is true. It takes every touch from the engine's dispatcher beside
/// the lesson's view (priority 0, never swallowing) from its entering to its exit.
class DiretView : public lorimat::LMView {
public:
    /// Autoreleased, as views are.
    DiretView();
    ~DiretView() override;

    /// Base entering, then the handler's registration; the base exit removes it.
    void onEnter() override;

    /// Claims the touch, so that its moves come here.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    /// Borrowed.
    engine::RenderTexture* getRenderTexture() const { return renderTexture_; }
    lorimat::LMSprite* getEraser() const { return eraser_; }

private:
    engine::RenderTexture* renderTexture_ = nullptr;
    lorimat::LMSprite* dirt_ = nullptr;
    lorimat::LMSprite* eraser_ = nullptr;
};
