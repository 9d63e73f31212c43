#include "hub/support/HubFixture.h"

#include "framework/resource/LMValue.h"

namespace hubtest {

void HubFixture::loadValues(const std::string& file) {
    lorimat::LMValue::getInstance()->load(std::string(LM_TEST_DATA_DIR) + "/hub/" + file);
}

} // namespace hubtest
