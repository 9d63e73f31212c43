#pragma once

#include "hub/widgets/BoxTouchSprite.h"

#include <string>

/// A car advertisement picture from the SD card; opens its link. The moving one rides with the car
/// (user default "car_ad_img_" + language); the second one sits on the car ("car_ad2_img_").
class BoxLayer3_CarAd : public BoxTouchSprite {
public:
    explicit BoxLayer3_CarAd(const std::string& link);
    void touchEnded(const engine::Point& point) override;

    const std::string& getLink() const { return link_; }
    /// The SD-card file of the stored image name under the key prefix + language; "" when the name is empty
    /// or would lead outside the image folder.
    static std::string imageFile(const std::string& keyPrefix);

protected:
    BoxLayer3_CarAd(const std::string& keyPrefix, const std::string& positionKey, const std::string& link);

private:
    std::string link_;
};

class BoxLayer3_CarAd2 : public BoxLayer3_CarAd {
public:
    explicit BoxLayer3_CarAd2(const std::string& link);
};
