/*
 * Runs BoxCheckAdModel against a local test server and checks the requests sent, the preferences
 * written and the images stored. A check is five steps in a fixed order, and an image is fetched
 * right after the reply that names it. The steps are independent, so a bad or stalled reply costs
 * only its own keys. The work happens on worker threads, so results are read after
 * waitForWorkers(). The clock is fixed, which makes the time gate exact to the second, and
 * stepKeys() supplies the expected values for several tests.
 */
#include "hub/net/BoxCheckAdModel.h"
#include "engine/director/Director.h"
#include "framework/Util/LMDateUtil.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMLocalize.h"
#include "hub/net/BoxDownload.h"
#include "hub/support/HubDataFixture.h"

#include <filesystem>
#include <fstream>
#include <thread>

using hubtest::HubDataFixture;
using lorimat::LMSharePre;

namespace {

const int kNow = 1356998400;

class BoxCheckAdModelTest : public HubDataFixture {
protected:
    // The server is a reference and has to be bound in the initializer list; the base fixture that
    // provides it is complete by then.
    BoxCheckAdModelTest() : server(useServer()) { setNow(kNow); }
    // The scale lives in the shared director. Restoring it in the destructor also covers a test
    // that an ASSERT ends early.
    ~BoxCheckAdModelTest() override { engine::Director::getInstance()->setContentScaleFactor(1.0f); }

    void check() {
        (new BoxCheckAdModel)->checkAdUpdate();
        // Without this wait the preferences and the server log would be read while requests are
        // still running. A failing ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(waitForWorkers());
    }
    std::string imageFolder() const { return sdcard + "com.vantel.lorimat/en/"; }
    static std::string today() {
        return lorimat::LMDateUtil::formatTime("%Y%m%d", lorimat::LMDateUtil::getCurrentDate());
    }
    // Names of files called evil.png anywhere under the test's folder.
    std::vector<std::string> evilFiles() const {
        std::vector<std::string> found;
        for (auto& entry : std::filesystem::recursive_directory_iterator(dataFolder))
            if (entry.path().filename() == "evil.png") found.push_back(entry.path());
        return found;
    }

    hubtest::MakerServer& server;
};

// What each step writes, as key and value, with the server's sample replies.
struct StepKeys {
    // Part of the request address that singles out one step. Two steps use checkad.php, so their
    // routes include the first query key, app_key or ad_lang.
    const char* route;
    std::vector<std::pair<std::string, std::string>> keys;
};

// Listed in the order of the requests. The same table gives the expected values, the keys to fill
// in beforehand and the routes to disturb, so a new step has to be added here to be covered by all
// of them.
const std::vector<StepKeys>& stepKeys() {
    static const std::vector<StepKeys> steps = {
        {"checkad.php?app_key",
         {{"bg_zh-Hans", "1"},
          {"ad_word_zh-Hans", "\xe5\xbf\xab\xe6\x9d\xa5\xe7\x8e\xa9"},
          {"ad_word_url_zh-Hans", "http://ad.example/zh"},
          {"bg_en", "2"},
          {"ad_word_en", "New songs every week"},
          {"ad_word_url_en", "http://ad.example/en"}}},
        {"checkad.php?ad_lang",
         {{"hot_app_com.vantel.farm", "true"},
          {"hot_app_com.vantel.maze", "false"},
          {"hot_app_com.vantel.paint", "false"}}},
        {"checkcarad.php", {{"car_ad_img_en", "img/ad/car1_en.png"}, {"car_ad_img_url_en", "http://ad.example/car1"}}},
        {"checkcarad2.php",
         {{"car_ad2_img_en", "img/ad/car2_en.png"}, {"car_ad2_img_url_en", "http://ad.example/car2"}}},
        {"checkplumcart.php", {{"show_plum_cart_en", "0"}, {"show_plum_cart_url_en", "http://shop.example/en"}}},
    };
    return steps;
}

// The log is compared as a whole, so an extra, missing or reordered request fails. The image
// address carries the screen size, 800_480, while the stored name does not:
// img/ad/800_480/car1_en.png is kept as img/ad/car1_en.png.
TEST_F(BoxCheckAdModelTest, TheFiveRequestsInOrderTheirKeysAndTheImages) {
    check();
    std::string date = today();
    EXPECT_EQ(server.log(), (std::vector<std::string>{
                                "/api/checkad.php?app_key=com.vantel.lorimat&ad_date=" + date,
                                "/api/checkad.php?ad_lang=en&ad_date=" + date,
                                "/api/checkcarad.php?ad_lang=en",
                                "/img/ad/800_480/car1_en.png",
                                "/api/checkcarad2.php?ad_lang=en",
                                "/img/ad/800_480/car2_en.png",
                                "/api/checkplumcart.php?ad_lang=en",
                            }));
    EXPECT_EQ(LMSharePre::getInt("ad_lastUpdateTime"), kNow);
    for (const StepKeys& step : stepKeys())
        for (const auto& key : step.keys)
            EXPECT_EQ(LMSharePre::getString(key.first), key.second) << key.first;
    std::string served = readFile(std::string(LM_ASSETS_DIR) + "/server/ad/800_480/car1.png");
    // Without this, two unreadable files could compare as equal below.
    ASSERT_FALSE(served.empty());
    EXPECT_EQ(readFile(imageFolder() + "img/ad/car1_en.png"), served);
    EXPECT_TRUE(lorimat::LMFileUtil::isExist(imageFolder() + "img/ad/car2_en.png"));
}

TEST_F(BoxCheckAdModelTest, QueryValuesAreEncoded) {
    // The name holds characters with a meaning in a query. "&" becomes %26, "=" becomes %3D and
    // the space %20, so "lang" stays part of the app_key value and does not turn into a parameter
    // of its own.
    lorimat::LMLocalize::PackageName = "com.x&lang=zh y";
    check();
    std::vector<std::string> log = server.log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "/api/checkad.php?app_key=com.x%26lang%3Dzh%20y&ad_date=" + today());
}

// Scale 2 asks for the 1280_768 picture, but the preference and the local path are the same as at
// scale 1. Code that shows the image therefore needs no knowledge of the size.
TEST_F(BoxCheckAdModelTest, BothScreenSizesShareOneLocalName) {
    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    check();
    EXPECT_EQ(server.hits("img/ad/1280_768/car1_en.png"), 1);
    EXPECT_EQ(server.hits("img/ad/800_480/car1_en.png"), 0);
    EXPECT_EQ(LMSharePre::getString("car_ad_img_en"), "img/ad/car1_en.png");
    EXPECT_EQ(readFile(imageFolder() + "img/ad/car1_en.png"),
              readFile(std::string(LM_ASSETS_DIR) + "/server/ad/1280_768/car1.png"));
}

// Eight hours are 28800 s, and the gate opens only when more than that has passed: exactly 28800
// sends nothing, 28801 runs. A check that runs stores kNow; a refused one leaves the old time, so
// repeated attempts do not push the next check further away.
TEST_F(BoxCheckAdModelTest, TheEightHourGate) {
    struct Case {
        int stored;
        bool runs;
    } cases[] = {{0, true}, {kNow - 28800, false}, {kNow - 28801, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        server.reset();
        LMSharePre::setInt("ad_lastUpdateTime", c.stored);
        check();
        EXPECT_EQ(server.totalHits() > 0, c.runs);
        EXPECT_EQ(LMSharePre::getInt("ad_lastUpdateTime"), c.runs ? kNow : c.stored);
    }
    // The time is stored before any request: a second check at once sends nothing.
    server.reset();
    // The last case ran and stored kNow, so the elapsed time is now 0.
    check();
    EXPECT_EQ(server.totalHits(), 0);
}

TEST_F(BoxCheckAdModelTest, EachBadReplyWritesNothingForItsStepAndTheOthersGoOn) {
    // unharmed: the route whose reply the mode leaves as it is (the shop reply names no file or key).
    struct Case {
        const char* mode;
        bool written;
        const char* unharmed;
    } modes[] = {{"404", false, ""},       {"malformed", false, ""},
                 {"numbers", false, ""},   {"traversal", false, "checkplumcart.php"},
                 {"truncated", false, ""}, {"redirect", true, ""}};
    // Six modes on five steps make 30 rounds, each with exactly one disturbed route. A redirect is
    // followed and counts as a good reply.
    for (const Case& mode : modes) {
        for (size_t failing = 0; failing < stepKeys().size(); ++failing) {
            SCOPED_TRACE(std::string(mode.mode) + " on " + stepKeys()[failing].route);
            // Images of the round before have to go, because a file that is already there is taken
            // without a download.
            std::filesystem::remove_all(sdcard);
            LMSharePre::setInt("ad_lastUpdateTime", 0);
            // What an earlier check stored stays when the step's reply is bad.
            for (const StepKeys& step : stepKeys())
                for (const auto& key : step.keys)
                    LMSharePre::setString(key.first, "before");
            // Also lifts the fault of the previous round, which must not affect this one.
            server.reset();
            server.fault(stepKeys()[failing].route, mode.mode);
            check();
            for (size_t i = 0; i < stepKeys().size(); ++i) {
                // With "404" on checkcarad.php, the two car_ad keys stay "before" while the keys
                // of the other four steps get their new values. With "traversal" on
                // checkplumcart.php the step is still expected to write.
                bool expectWritten = i != failing || mode.written || std::string(stepKeys()[i].route) == mode.unharmed;
                for (const auto& key : stepKeys()[i].keys)
                    EXPECT_EQ(LMSharePre::getString(key.first), expectWritten ? key.second : "before") << key.first;
            }
            // A name that leads out of the image folder is dropped before it is used: no such file
            // is written and no request is sent for it.
            EXPECT_TRUE(evilFiles().empty());
            EXPECT_EQ(server.hits("img/ad/800_480/../../../../outside/evil.png"), 0);
        }
    }
}

// The step's keys stay unset, and both later steps still write theirs after the time-out.
TEST_F(BoxCheckAdModelTest, AStalledStepTimesOutAndTheNextStepsRun) {
    server.fault("checkcarad.php", "stall");
    check();
    EXPECT_EQ(LMSharePre::getString("car_ad_img_en"), "");
    EXPECT_EQ(LMSharePre::getString("car_ad2_img_en"), "img/ad/car2_en.png");
    EXPECT_EQ(LMSharePre::getString("show_plum_cart_en"), "0");
}

// Two separate reasons to skip a download. For car1 the stored name equals the one in the reply,
// which is enough even though the file is missing; its link is still refreshed. For car2 the name
// is new but the file exists, so the name is stored and the content left alone.
TEST_F(BoxCheckAdModelTest, TheStoredNameSendsNoDownloadEvenWithoutItsFile) {
    LMSharePre::setString("car_ad_img_en", "img/ad/car1_en.png");
    // A new name whose file is there already is stored without a download.
    std::string existing = imageFolder() + "img/ad/car2_en.png";
    lorimat::LMFileUtil::mkdirOfFile(existing);
    { std::ofstream(existing) << "kept"; }
    check();
    EXPECT_EQ(server.hits("img/ad/800_480/car1_en.png"), 0);
    EXPECT_EQ(server.hits("img/ad/800_480/car2_en.png"), 0);
    EXPECT_FALSE(lorimat::LMFileUtil::isExist(imageFolder() + "img/ad/car1_en.png"));
    EXPECT_EQ(LMSharePre::getString("car_ad_img_url_en"), "http://ad.example/car1");
    EXPECT_EQ(LMSharePre::getString("car_ad2_img_en"), "img/ad/car2_en.png");
    EXPECT_EQ(readFile(existing), "kept");
}

// The stalled reply keeps the first fetch busy on its own thread long enough for a second one to
// the same path.
TEST_F(BoxCheckAdModelTest, APathBeingDownloadedIsNotFetchedAgain) {
    server.fault("img/ad/800_480/car1_en.png", "stall");
    std::string url = server.prefix() + "img/ad/800_480/car1_en.png";
    std::string path = imageFolder() + "img/ad/car1_en.png";
    bool first = true;
    std::thread slow([&] { first = BoxDownload::fetch(url, path); });
    // Until the first request has reached the server.
    for (int i = 0; i < 2000 && server.hits("img/ad/800_480/car1_en.png") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Refused because the path is in use, not because of the server: the hit count below stays at
    // 1.
    EXPECT_FALSE(BoxDownload::fetch(url, path));
    // The result is read only after the join, so the two threads never touch it at the same time.
    // It started as true, so false shows that the stalled fetch really reported its failure.
    slow.join();
    EXPECT_FALSE(first);
    EXPECT_EQ(server.hits("img/ad/800_480/car1_en.png"), 1);
    EXPECT_FALSE(lorimat::LMFileUtil::isExist(path));
    // Once it has ended, the path can be fetched again.
    server.fault("img/ad/800_480/car1_en.png", "none");
    // A failed download also has to give its path free, or this fetch would be refused like the
    // second one.
    EXPECT_TRUE(BoxDownload::fetch(url, path));
}

} // namespace
