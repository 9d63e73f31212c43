/*
 * Sets the loopback address before boot(), so that it already holds for whatever booting starts,
 * and clears it only after the wait for pending workers.
 */
#include "hub/support/HubFixture.h"

#include "framework/resource/LMValue.h"
#include "hub/net/BoxConst.h"
#include "hub/net/BoxJobs.h"

namespace hubtest {

HubFixture::HubFixture() {
    BoxConst::setHostPattern("http://127.0.0.1:9/");
    boot();
}

HubFixture::~HubFixture() {
    EXPECT_TRUE(BoxJobs::waitIdle(60000)) << "a hub worker was still running at the end of the test";
    BoxConst::setHostPattern("");
}

void HubFixture::loadValues(const std::string& file) {
    lorimat::LMValue::getInstance()->load(std::string(LM_TEST_DATA_DIR) + "/hub/" + file);
}

} // namespace hubtest
