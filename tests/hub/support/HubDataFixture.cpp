/*
 * Puts test values into the hub's process-wide settings, clock, app-list caches and update flags
 * before each test. The destructor takes the clock, caches and flags back, while paths, language
 * and package name stay until the next fixture overwrites them.
 */
#include "hub/support/HubDataFixture.h"

#include "framework/resource/LMLocalize.h"
#include "hub/db/BoxDBModel.h"
#include "hub/net/BoxClock.h"
#include "hub/net/BoxConst.h"
#include "hub/net/BoxJobs.h"

#include <fstream>
#include <sstream>

namespace hubtest {

namespace {
// Shared by the fixtures of the process, so the constructor sets it again in case an earlier test
// called setNow().
int fakeNow = 1356998400;
int fakeClock() {
    return fakeNow;
}
} // namespace

HubDataFixture::HubDataFixture() {
    sdcard = dataFolder + "sdcard/";
    data = dataFolder + "data/";
    lorimat::LMLocalize::SDCardPath = sdcard;
    lorimat::LMLocalize::AppDataPath = data;
    lorimat::LMLocalize::Lang = "en";
    lorimat::LMLocalize::PackageName = "com.vantel.lorimat";
    fakeNow = 1356998400;
    BoxClock::setSource(&fakeClock);
    BoxDBModel::clearAppList();
    BoxDBModel::boxUpdating = false;
    BoxDBModel::boxUpdated = false;
}

HubDataFixture::~HubDataFixture() {
    // Comes before the resets, so that a worker finishing late cannot fill the caches or set the
    // flags again after them.
    EXPECT_TRUE(waitForWorkers()) << "a hub worker was still running at the end of the test";
    BoxDBModel::clearAppList();
    BoxDBModel::boxUpdating = false;
    BoxDBModel::boxUpdated = false;
    BoxClock::setSource(nullptr);
}

MakerServer& HubDataFixture::useServer() {
    MakerServer& server = MakerServer::shared();
    // An EXPECT records the failure but lets the call go on, since a reference must be returned.
    EXPECT_TRUE(server.running());
    server.reset();
    BoxConst::setHostPattern(server.prefix());
    return server;
}

void HubDataFixture::setNow(int seconds) {
    fakeNow = seconds;
}

bool HubDataFixture::waitForWorkers() {
    return BoxJobs::waitIdle(60000);
}

std::string HubDataFixture::readFile(const std::string& path) {
    // Binary mode keeps the bytes as stored. An empty file and an unreadable one both give "".
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace hubtest
