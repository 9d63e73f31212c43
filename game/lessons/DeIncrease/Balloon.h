#pragma once

#include "framework/view/LMSprite.h"

class DeIncreaseModel;

/// A balloon of the lesson: on the panda's bunch (a tap bursts it), growing at the pump, or in flight.
class Balloon : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the balloons of its view.
    Balloon(const std::string& image, const engine::Point& position, int tag, DeIncreaseModel* model);
    Balloon(const std::string& image, const engine::Point& position, DeIncreaseModel* model);

    /// Touch off, then the model bursts the balloon; the touch is not claimed.
    bool touchBegan(const engine::Point& point) override;

    /// Growing balloons: 1 while at rest for filling mode, 0 while the free loop uses it.
    int getReady() const { return ready_; }
    void setReady(int ready) { ready_ = ready; }

private:
    int ready_ = 0;
    DeIncreaseModel* model_;
};
