#pragma once

// Fixture for the hub's scene tests: the game's fixture (headless driver, recording audio and Java side,
// throw-away data folder, the sample pack), booted with LMDirector::init() at construction. loadValues() loads
// an extra value file of tests/data/hub over the configuration.

#include "game/support/GameFixture.h"

#include <string>

namespace hubtest {

class HubFixture : public gametest::GameFixture {
protected:
    HubFixture() { boot(); }

    void loadValues(const std::string& file);
};

} // namespace hubtest
