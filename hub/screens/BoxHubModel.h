#pragma once

#include "framework/core/LMModel.h"

#include <string>

struct BoxHub;

/// Builds a hub scene on its view, the same for both hubs but for their BoxHub. Transient: the controller's
/// startup makes it, calls the build steps and drops it; nothing later calls back into it.
class BoxHubModel : public lorimat::LMModel {
    LM_CLASS_DECLARE(BoxHubModel)

public:
    explicit BoxHubModel(const BoxHub& hub);

    /// The view built on; the current view unless set.
    void setHubView(lorimat::LMView* view) { view_ = view; }
    lorimat::LMView* getView() const override;

    void addBg(const std::string& season);
    void addGuidePost(int type);
    void showNotInstallIcon();
    void addGoImage();
    void addCar(const std::string& season);
    /// Places the second car advertisement on the car when its picture is valid; else fetches it again.
    bool addCarAd2Img();
    void addPandaAndBird(const std::string& season);
    void addAppScrollerLayer(int type);
    void addAboutBtn();
    void addDownloadAllBtn();
    void addShareBtn();
    /// The shop sign one second from now (an action of the view, tagged BoxTag::PLUM_CART_DELAY).
    void addplumCart();
    /// The delayed step of addplumCart; the view's, as the model is gone by then.
    static void showPlumCart(lorimat::LMView* view);
    /// Starts the download of the second car advertisement's picture again.
    void reDownloadCarAd2();
    void AppScrollerLayerEnabled(float dt);

    const BoxHub& getHub() const { return hub_; }

private:
    const BoxHub& hub_;
    lorimat::LMView* view_ = nullptr;
};
