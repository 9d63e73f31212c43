#pragma once

// Fixture for the hub's scene tests: the game's fixture (headless driver, recording audio and Java side,
// throw-away data folder, the sample pack), booted with LMDirector::init() at construction. loadValues() loads
// an extra value file of tests/data/hub over the configuration. The hub's server address is a closed loopback
// port, so checks that scenes start fail at once; the destructor waits for their workers before the folders go.

#include "game/support/GameFixture.h"

#include <string>

namespace hubtest {

class HubFixture : public gametest::GameFixture {
protected:
    HubFixture();
    ~HubFixture() override;

    void loadValues(const std::string& file);
};

} // namespace hubtest
