/*
 * Calls the entry points that Java invokes, with null for the JNI environment and class, so no VM
 * is needed. It checks what they change: the launch flag, the director's pause state, the proxies
 * in the data center and the saved user defaults. GameExit acts in two steps, writing the user
 * defaults on the calling thread and releasing the singletons when the director runs its next
 * frame. Those objects are shared by the whole process, so the fixture puts them back after each
 * test.
 */
#include "framework/jni/CallNative.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "framework/core/LMDataCenter.h"
#include "framework/core/LMProxy.h"
#include "framework/resource/LMLocalize.h"
#include "framework/support/TempTree.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using lorimat::LMDataCenter;
using lorimat::LMLocalize;

namespace {

class CallNativeTest : public ::testing::Test {
protected:
    void SetUp() override { LMLocalize::LaunchFlag = false; }
    void TearDown() override {
        LMLocalize::LaunchFlag = false;
        LMDataCenter::getInstance()->destroy();
        engine::Director::getInstance()->reset();
    }
    // The data center keeps its own reference, so the creator's is given up here and the proxy
    // lives until the data center drops it.
    static void registerProxy(const std::string& name) {
        auto* proxy = new lorimat::LMProxy(name);
        LMDataCenter::getInstance()->registerProxy(name, proxy);
        proxy->release();
    }
};

TEST_F(CallNativeTest, SetLaunchFlagSetsItWhateverItIsPassed) {
    Java_com_vantel_jni_CallNative_setLaunchFlag(nullptr, nullptr, 0);
    EXPECT_TRUE(LMLocalize::LaunchFlag);
    Java_com_vantel_jni_CallNative_setLaunchFlag(nullptr, nullptr, 1);
    EXPECT_TRUE(LMLocalize::LaunchFlag);
}

TEST_F(CallNativeTest, PauseAndResumeTheDirector) {
    Java_com_vantel_jni_CallNative_GamePause(nullptr, nullptr);
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    Java_com_vantel_jni_CallNative_GameResume(nullptr, nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

TEST_F(CallNativeTest, GameExitReleasesTheSingletonsOnTheEngineThreadInTheNextFrame) {
    registerProxy("box");
    std::thread java([] { Java_com_vantel_jni_CallNative_GameExit(nullptr, nullptr); });
    java.join();
    // The join has finished GameExit, yet the proxy must still be there, since no frame has run.
    EXPECT_TRUE(LMDataCenter::getInstance()->hasProxy("box")) << "not on the Java side's thread";

    // Also while paused, as after GamePause.
    engine::Director::getInstance()->pause();
    engine::Director::getInstance()->runFrame(1.0f / 60);
    EXPECT_FALSE(LMDataCenter::getInstance()->hasProxy("box"));

    registerProxy("again");
    EXPECT_TRUE(LMDataCenter::getInstance()->hasProxy("again")) << "still usable";
}

TEST_F(CallNativeTest, GameExitWritesTheUserDefaultsAtOnce) {
    lmtest::TempTree tree;
    auto* files = engine::FileUtils::getInstance();
    std::string writable = files->getWritablePath();
    files->setWritablePath(tree.root() + "/");
    // Drops the current instance so that the next getInstance starts afresh with the path inside
    // the temporary tree.
    engine::UserDefault::destroyInstance();
    engine::UserDefault::getInstance()->setStringForKey("lesson", "3");
    std::thread java([] { Java_com_vantel_jni_CallNative_GameExit(nullptr, nullptr); });
    java.join();
    EXPECT_EQ(lmtest::TempTree::read(tree.root() + "/UserDefault.txt"),
              engine::UserDefault::serialize({{"lesson", "3"}}));
    engine::Director::getInstance()->runFrame(1.0f / 60);
    // Removes the instance that holds "lesson" before the old path returns, so later tests don't
    // see it.
    engine::UserDefault::destroyInstance();
    files->setWritablePath(writable);
}

TEST_F(CallNativeTest, FunctionsQueuedFromManyThreadsAllRunOnTheEngineThread) {
    const auto engineThread = std::this_thread::get_id();
    // Plain ints are enough, because the queued functions are expected to run inside runFrame on
    // this thread.
    int ran = 0, elsewhere = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                engine::Director::getInstance()->runOnEngineThread([&] {
                    ++ran;
                    if (std::this_thread::get_id() != engineThread) ++elsewhere;
                });
            }
        });
    }
    // Frames run while the other threads queue.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // 8 threads queue 100 functions each, hence 800. The deadline turns a lost function into a
    // failed check instead of an endless loop.
    while (ran < 800 && std::chrono::steady_clock::now() < end)
        engine::Director::getInstance()->runFrame(1.0f / 60);
    for (auto& thread : threads)
        thread.join();
    // If the deadline ended the loop, this frame runs what is still queued, as the functions refer
    // to locals of this test.
    engine::Director::getInstance()->runFrame(1.0f / 60);
    EXPECT_EQ(ran, 800);
    EXPECT_EQ(elsewhere, 0);
}

} // namespace
