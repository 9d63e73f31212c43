/*
 * Checks LMSharePre, a typed front to the engine's UserDefault store, for conversions between
 * types, persistence, failed writes and use from several threads. The fixture gives each test a
 * store in its own folder, and dropping the store forces the next access to load the file again.
 * Values read after such a reopen must therefore have reached the disk.
 */
#include "framework/Util/LMSharePre.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "framework/support/TempTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <unistd.h>
#include <vector>

using lmtest::TempTree;
using lorimat::LMSharePre;

namespace {

// Points the shared store at a fresh folder; "reopen" drops it so the next call loads the file again.
class LMSharePreTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousWritable_ = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(tree_.root() + "/");
        // Drops a store that an earlier test may have opened, so that the next access opens one
        // under the path set just above.
        engine::UserDefault::destroyInstance();
    }
    void TearDown() override {
        // The store goes first, while its folder is still the writable path; the old path returns
        // afterwards.
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(previousWritable_);
    }
    void reopen() { engine::UserDefault::destroyInstance(); }
    // Asking for the path opens the store if none is open.
    std::string storeFile() const { return engine::UserDefault::getInstance()->getFilePath(); }

    TempTree tree_;
    std::string previousWritable_;
};

// One write and what each getter must then read from the same key. The float expectation is
// derived from asDouble.
struct CrossRead {
    const char* what;
    std::function<void()> write;
    std::string asString;
    int asInt;
    bool asBool;
    double asDouble;
};

TEST_F(LMSharePreTest, EveryTypeReadsTheStoredText) {
    // The rows reuse the key "k", so each write also replaces a value of another type. Numbers are
    // stored as text, with six decimals for float and double. Numeric reads take the leading
    // number, so " 12abc" gives 12, and a bool is true only for the exact text "true": a stored 1
    // reads as false.
    const CrossRead cases[] = {
        {"int 1", [] { LMSharePre::setInt("k", 1); }, "1", 1, false, 1.0},
        {"int -40", [] { LMSharePre::setInt("k", -40); }, "-40", -40, false, -40.0},
        {"bool true", [] { LMSharePre::setBool("k", true); }, "true", 0, true, 0.0},
        {"bool false", [] { LMSharePre::setBool("k", false); }, "false", 0, false, 0.0},
        {"text true", [] { LMSharePre::setString("k", "true"); }, "true", 0, true, 0.0},
        {"text TRUE", [] { LMSharePre::setString("k", "TRUE"); }, "TRUE", 0, false, 0.0},
        {"text 1", [] { LMSharePre::setString("k", "1"); }, "1", 1, false, 1.0},
        {"text yes", [] { LMSharePre::setString("k", "yes"); }, "yes", 0, false, 0.0},
        {"text 12abc", [] { LMSharePre::setString("k", " 12abc"); }, " 12abc", 12, false, 12.0},
        {"float 1.5", [] { LMSharePre::setFloat("k", 1.5f); }, "1.500000", 1, false, 1.5},
        {"double -2.25", [] { LMSharePre::setDouble("k", -2.25); }, "-2.250000", -2, false, -2.25},
        {"empty text", [] { LMSharePre::setString("k", ""); }, "", 0, false, 0.0},
    };
    for (const auto& c : cases) {
        c.write();
        EXPECT_EQ(LMSharePre::getString("k"), c.asString) << c.what;
        EXPECT_EQ(LMSharePre::getInt("k"), c.asInt) << c.what;
        EXPECT_EQ(LMSharePre::getBool("k"), c.asBool) << c.what;
        EXPECT_DOUBLE_EQ(LMSharePre::getDouble("k"), c.asDouble) << c.what;
        EXPECT_FLOAT_EQ(LMSharePre::getFloat("k"), static_cast<float>(c.asDouble)) << c.what;
    }
}

TEST_F(LMSharePreTest, MissingKeysAndReadsWriteNothing) {
    EXPECT_EQ(LMSharePre::getString("none"), "");
    EXPECT_EQ(LMSharePre::getInt("none"), 0);
    EXPECT_FALSE(LMSharePre::getBool("none"));
    EXPECT_EQ(LMSharePre::getFloat("none"), 0.0f);
    EXPECT_EQ(LMSharePre::getDouble("none"), 0.0);
    // read answers "<missing>" for an absent file, so neither the reads nor opening the store
    // created one.
    EXPECT_EQ(TempTree::read(storeFile()), "<missing>");
}

TEST_F(LMSharePreTest, EverySetSurvivesReopening) {
    LMSharePre::setBool("savePos", false);
    LMSharePre::setInt("index_3", 7);
    LMSharePre::setString("ad_text_en", "line=one\nline two");
    // The equals sign and the line break must come back unchanged, whatever the layout of the
    // store's file.
    LMSharePre::setFloat("pointx_3", 512.25f);
    // This value needs 32 bits, more than the 24 a float holds, so a detour through float would
    // lose the half.
    LMSharePre::setDouble("checkTime", 1357000000.5);
    // Every set reached the file: a fresh store sees them without any flush of ours.
    reopen();
    EXPECT_EQ(LMSharePre::getString("savePos"), "false");
    EXPECT_EQ(LMSharePre::getInt("index_3"), 7);
    EXPECT_EQ(LMSharePre::getString("ad_text_en"), "line=one\nline two");
    EXPECT_FLOAT_EQ(LMSharePre::getFloat("pointx_3"), 512.25f);
    EXPECT_DOUBLE_EQ(LMSharePre::getDouble("checkTime"), 1357000000.5);
}

// A full disk: the sets answer false until the store has written again, and nothing set meanwhile is lost.
TEST_F(LMSharePreTest, SetsReportAFailedWriteAndLoseNothing) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Straight to the store, so no write of the writer thread is pending when the disk fills.
    store->setStringForKey("kept", "1");
    ASSERT_TRUE(store->flush());
    // The store's next temporary file meets a full disk; the failed write removes it again.
    ASSERT_EQ(symlink("/dev/full", (storeFile() + ".tmp").c_str()), 0);
    // On Linux every write to /dev/full fails for lack of space, which makes the flush below fail
    // although the folder itself is fine.
    store->setStringForKey("a", "1");
    ASSERT_FALSE(store->flush());

    // False reports the store's failed write; the value is still kept in memory, as the read after
    // reopening shows.
    EXPECT_FALSE(LMSharePre::setInt("b", 2));
    // The failed attempt removed the link, so this flush writes an ordinary temporary file and
    // succeeds. From here on the sets answer true again.
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(LMSharePre::setBool("c", true));
    reopen();
    EXPECT_EQ(LMSharePre::getString("kept"), "1");
    EXPECT_EQ(LMSharePre::getString("a"), "1");
    EXPECT_EQ(LMSharePre::getInt("b"), 2);
    EXPECT_TRUE(LMSharePre::getBool("c"));
}

// Run under ThreadSanitizer by the CI's thread stage: eight threads set and get at once.
TEST_F(LMSharePreTest, EightThreadsSetAndGetAtOnce) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 40;
    std::vector<std::thread> threads;
    // Each thread counts in its own element, so the counters need no lock, and they are read only
    // after the joins.
    std::vector<int> mismatches(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &mismatches] {
            std::string own = "thread_" + std::to_string(t);
            for (int i = 0; i < kRounds; ++i) {
                LMSharePre::setInt(own, i);
                // No other thread writes this key, so the value just set must come back at once.
                // "shared" is written by all of them and cannot be checked this way.
                if (LMSharePre::getInt(own) != i) ++mismatches[t];
                LMSharePre::setString("shared", own);
                LMSharePre::setBool(own + "_flag", i % 2 == 0);
                LMSharePre::getString("shared");
                LMSharePre::getBool("thread_0_flag");
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
    reopen();
    for (int t = 0; t < kThreads; ++t) {
        // The last round is 39, so every counter ends at 39 and, 39 being odd, every flag ends as
        // false.
        EXPECT_EQ(LMSharePre::getInt("thread_" + std::to_string(t)), kRounds - 1);
        EXPECT_FALSE(LMSharePre::getBool("thread_" + std::to_string(t) + "_flag"));
    }
    // Which thread wrote last is open; only a whole value from one of them is expected, hence the
    // check of the prefix alone.
    EXPECT_EQ(LMSharePre::getString("shared").rfind("thread_", 0), 0u);
}

} // namespace
