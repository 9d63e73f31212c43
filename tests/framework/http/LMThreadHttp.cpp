/*
 * Combines worker threads with blocking HTTP calls, as code that must not stall a frame does. In
 * the first test the worker fetches a page and a second selector reports back, which needs the
 * scheduler to be updated on the engine thread. In the second the threads have no such selector,
 * so the test watches an atomic counter and runs no frames.
 */
#include "TestHttpServer.h"

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMNetUtil.h"
#include "framework/Util/LMThread.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using lorimat::LMNetUtil;
using lorimat::LMThread;

namespace {

class LMThreadHttp : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(TestHttpServer::shared().running()); }
    // The director is shared by the whole process, so its state is reset for the next test.
    void TearDown() override { engine::Director::getInstance()->reset(); }
    // Runs frames until the condition holds, for at most ten seconds.
    template <class Condition> static bool framesUntil(Condition condition) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // The completion callback is delivered from the scheduler's update; without these
            // calls the wait would run into its limit.
            engine::Director::getInstance()->getScheduler()->update(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

TEST_F(LMThreadHttp, RequestOnAWorkerAnswersOnTheEngineThread) {
    // What the worker needs is captured before it starts; what it finds reaches the callback.
    const std::string url = TestHttpServer::shared().url("/slow/0.2");
    std::string body;
    std::atomic<bool> delivered{false};
    std::thread::id deliveredOn;
    // The worker gets its own copy of the address but writes the body through a reference. That is
    // in order because the test reads it only in the completion callback, after the work is done.
    auto* thread = new LMThread(
        engine::ObjectSelector([url, &body](engine::Ref*) { body = LMNetUtil::sendGetRequest(url); }, "work"),
        engine::ObjectSelector(
            [&](engine::Ref*) {
                EXPECT_EQ(body, "slow body");
                deliveredOn = std::this_thread::get_id();
                delivered = true;
            },
            "done"));
    ASSERT_EQ(thread->start(), 0);
    ASSERT_TRUE(framesUntil([&] { return delivered.load(); }));
    // The callback ran on the thread that updates the scheduler, not on the worker.
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST_F(LMThreadHttp, DetachedDownloadsLeaveTheirFiles) {
    const std::string dir = ::testing::TempDir() + "lm_thread_http_" + std::to_string(getpid()) + "/";
    std::atomic<int> finished{0};
    for (int i = 0; i < 4; ++i) {
        std::string url = TestHttpServer::shared().url("/file/" + std::to_string(i));
        std::string path = dir + "img/" + std::to_string(i) + ".png";
        // The address and path are copied, since these locals end with each turn of the loop while
        // the worker may still be running.
        auto* thread = new LMThread(engine::ObjectSelector(
                                        [url, path, &finished](engine::Ref*) {
                                            // Only a successful download counts, so 4 means that
                                            // all of them worked.
                                            if (LMNetUtil::downloadFile(url, path)) ++finished;
                                        },
                                        "work"),
                                    {});
        ASSERT_EQ(thread->start(), 0);
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (finished < 4 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(finished, 4);
    // Exactly four files: the downloads shared a folder that none of them found ready, and left
    // nothing else in it.
    EXPECT_EQ(lorimat::LMFileUtil::getFileList(dir + "img/").size(), 4u);
    std::system(("rm -rf '" + dir + "'").c_str());
}

} // namespace
