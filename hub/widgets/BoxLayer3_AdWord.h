#pragma once

#include "framework/widget/LMLabel.h"

#include <string>

/// The advertisement text on the car ("ad_word_" + language), black; opens its link.
class BoxLayer3_AdWord : public lorimat::LMLabel {
public:
    explicit BoxLayer3_AdWord(const std::string& link);

    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override {}
    void touchEnded(const engine::Point& point) override;

    const std::string& getLink() const { return link_; }

private:
    std::string link_;
};
