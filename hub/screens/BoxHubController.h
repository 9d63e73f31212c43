#pragma once

#include "framework/core/LMController.h"
#include "framework/view/LMTouchDelegate.h"

#include <string>
#include <vector>

struct BoxHub;

/// A hub scene's controller, the same for both hubs but for their BoxHub: preloads the season's art, builds the
/// scene through the hub's model, and turns a horizontal swipe into the ride to the other hub.
class BoxHubController : public lorimat::LMController, public lorimat::LMTouchDelegate {
    LM_CLASS_DECLARE(BoxHubController)

public:
    explicit BoxHubController(const BoxHub& hub);

    void onEnter() override;
    void onPreLoad() override;
    lorimat::LMView* View() override;
    void startup() override;
    void onResUnload() override;

    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override;
    void touchEnded(const engine::Point& point) override;

    const BoxHub& getHub() const { return hub_; }
    /// The season preloaded by onPreLoad; the build and the unload use it.
    const std::string& getSeason() const { return season_; }
    float getSwipeStartX() const { return swipeStartX_; }
    bool isSwiped() const { return swiped_; }

    /// The textures and effects preloaded for a season, in load order.
    static std::vector<std::string> texturesOf(const std::string& season);
    static const std::vector<std::string>& effects();

protected:
    /// A new model of this hub, autoreleased.
    virtual class BoxHubModel* createModel() = 0;

private:
    const BoxHub& hub_;
    std::string season_;
    float swipeStartX_ = 0;
    bool swiped_ = false;
};
