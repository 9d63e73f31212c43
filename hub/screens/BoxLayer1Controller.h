#pragma once

#include "framework/core/LMController.h"

/// The hub's start screen: white, the logo at "center", the copyright line with the current year.
class BoxLayer1Controller : public lorimat::LMController {
public:
    BoxLayer1Controller() = default;

    void onPreLoad() override;
    void startup() override;
    void onResUnload() override;

    /// "(c) <year> Lorimat" with the year of the local clock.
    static std::string copyrightLine();
};
