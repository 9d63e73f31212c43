#pragma once

#include "framework/core/LMController.h"

/// The hub's start screen: white, the logo at "center", the copyright line with the current year. It copies the
/// app database, works out the game's app type, starts the advertisement check and after 2 s hands over to the
/// start animation.
class BoxLayer1Controller : public lorimat::LMController {
    LM_CLASS_DECLARE(BoxLayer1Controller)

public:
    static constexpr float kHandOverSeconds = 2.0f;

    BoxLayer1Controller() = default;

    void onPreLoad() override;
    void startup() override;
    void onResUnload() override;
    /// The switch to the start animation.
    void toStartAnimation();

    /// "(c) <year> Lorimat" with the year of the local clock.
    static std::string copyrightLine();
    /// The game's app type as the start screen read it; 0 until a start screen has run.
    static int appType;
};
