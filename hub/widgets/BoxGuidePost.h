#pragma once

#include "framework/view/LMSprite.h"

#include <string>

struct BoxHub;

/// A guide post of a hub: its category post switches the visible app list, OTHER opens the recommendation
/// page, NEXT starts the ride to the other hub. The two hubs' post classes derive from it.
class BoxGuidePost : public lorimat::LMSprite {
public:
    /// Seconds of each half of a list switch, and of the ride.
    static constexpr float kSwitchSeconds = 0.15f;
    static constexpr float kRideSeconds = 8.0f;
    static constexpr int kAdZOrder = 1000;

    BoxGuidePost(const BoxHub& hub, int code, int tag, const std::string& frame, const engine::Point& position);

    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override {}
    void touchEnded(const engine::Point& point) override;

    /// Grows the post's own list back to 1.
    void changeScrollerLayer();
    /// The moving car advertisement over the hub, or its picture downloaded again.
    void addCarMovingAd();

    int getCode() const { return code_; }
    const BoxHub& getHub() const { return hub_; }
    /// Tag of the post's own list; 0 for OTHER and NEXT.
    int listTag() const;

protected:
    /// The end of the ride: the other hub.
    virtual void gotoOtherHub() = 0;

private:
    void startRide();

    const BoxHub& hub_;
    int code_;
};

/// Guide post of the hub of ages one to three.
class BoxLayer3_GuidePost : public BoxGuidePost {
public:
    BoxLayer3_GuidePost(int code, int tag, const std::string& frame, const engine::Point& position);
    void gotoBoxLayer32();

protected:
    void gotoOtherHub() override { gotoBoxLayer32(); }
};

/// Guide post of the hub of ages three to six.
class BoxLayer3_GuidePost2 : public BoxGuidePost {
public:
    BoxLayer3_GuidePost2(int code, int tag, const std::string& frame, const engine::Point& position);
    void gotoBoxLayer3();

protected:
    void gotoOtherHub() override { gotoBoxLayer3(); }
};
