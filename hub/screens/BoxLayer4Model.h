#pragma once

#include "framework/core/LMModel.h"
#include "framework/widget/LMButton.h"

/// Builds the about screen on its view. Transient.
class BoxLayer4Model : public lorimat::LMModel {
    LM_CLASS_DECLARE(BoxLayer4Model)

public:
    static constexpr int kCopyrightTag = 1, kVersionTag = 2, kIntroTag = 3, kBackTag = 4, kFeedbackTag = 5;

    void build(lorimat::LMView* view);
};

/// Back to the hub beneath.
class BoxLayer4_Back : public lorimat::LMButton {
public:
    BoxLayer4_Back();
    void handle() override;
};

/// The platform's feedback page.
class BoxLayer4_FeedBack : public lorimat::LMButton {
public:
    BoxLayer4_FeedBack();
    void handle() override;
};
