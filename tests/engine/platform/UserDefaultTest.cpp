#include "engine/platform/UserDefault.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::UserDefault;
using engine_test::TempDir;

struct UserDefaultTest : ::testing::Test {
    std::string storePath() const { return dir.path() + "UserDefault.txt"; }
    TempDir dir;
};

TEST_F(UserDefaultTest, EveryValueIsTextAndReadsAcrossTypes) {
    UserDefault store(storePath());
    store.setIntegerForKey("int1", 1);
    store.setBoolForKey("boolTrue", true);
    store.setBoolForKey("boolFalse", false);
    store.setFloatForKey("float", 2.5f);
    store.setDoubleForKey("double", -0.125);
    store.setStringForKey("text", "12abc");
    store.setStringForKey("TRUE", "TRUE");

    struct Case {
        const char* key;
        std::string text;
        bool asBool;
        int asInt;
        double asDouble;
    };
    const Case cases[] = {
        {"int1", "1", false, 1, 1.0},
        {"boolTrue", "true", true, 0, 0.0},
        {"boolFalse", "false", false, 0, 0.0},
        {"float", "2.500000", false, 2, 2.5},
        {"double", "-0.125000", false, 0, -0.125},
        {"text", "12abc", false, 12, 12.0},
        {"TRUE", "TRUE", false, 0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store.getStringForKey(c.key), c.text) << c.key;
        EXPECT_EQ(store.getBoolForKey(c.key, true), c.asBool) << c.key;
        EXPECT_EQ(store.getIntegerForKey(c.key, 77), c.asInt) << c.key;
        EXPECT_DOUBLE_EQ(store.getDoubleForKey(c.key, 77.0), c.asDouble) << c.key;
        EXPECT_FLOAT_EQ(store.getFloatForKey(c.key, 77.0f), static_cast<float>(c.asDouble)) << c.key;
    }
}

TEST_F(UserDefaultTest, MissingKeysAnswerTheDefaults) {
    UserDefault store(storePath());
    EXPECT_EQ(store.getStringForKey("none"), "");
    EXPECT_EQ(store.getStringForKey("none", "d"), "d");
    EXPECT_EQ(store.getIntegerForKey("none"), 0);
    EXPECT_EQ(store.getIntegerForKey("none", -4), -4);
    EXPECT_FALSE(store.getBoolForKey("none"));
    EXPECT_TRUE(store.getBoolForKey("none", true));
    EXPECT_EQ(store.getDoubleForKey("none", 1.5), 1.5);
    EXPECT_FALSE(store.hasKey("none"));
}

TEST_F(UserDefaultTest, IntegersOutOfRangeClampInsteadOfOverflowing) {
    UserDefault store(storePath());
    store.setStringForKey("big", "99999999999999999999");
    store.setStringForKey("small", "-99999999999");
    EXPECT_EQ(store.getIntegerForKey("big"), 2147483647);
    EXPECT_EQ(store.getIntegerForKey("small"), -2147483647 - 1);
}

TEST_F(UserDefaultTest, ValuesPersistAfterReopenWithKeysOfAnyBytes) {
    const std::pair<std::string, std::string> entries[] = {
        {"plain", "value"},
        {"a=b", "c=d"},
        {"line\nbreak\r", "two\nlines"},
        {std::string("nul\0key", 7), std::string("nul\0value", 9)},
        {"back\\slash\\x41", "\\x4"},
        {"", "empty key"},
        {"utf8 \xe6\x97\xa5\xe6\x9c\xac", "\xc3\xa9"},
        {"# end 0", "# user defaults 1"},
        {"empty value", ""},
    };
    {
        UserDefault store(storePath());
        for (const auto& entry : entries)
            store.setStringForKey(entry.first, entry.second);
        EXPECT_TRUE(store.flush());
    }
    engine::LogCapture capture;
    UserDefault reopened(storePath());
    for (const auto& entry : entries) {
        EXPECT_TRUE(reopened.hasKey(entry.first)) << entry.first;
        EXPECT_EQ(reopened.getStringForKey(entry.first, "missing"), entry.second) << entry.first;
    }
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_NE(access((storePath() + ".tmp").c_str(), F_OK), 0) << "temporary file left behind";
}

TEST_F(UserDefaultTest, UnflushedChangesAreNotWritten) {
    {
        UserDefault store(storePath());
        store.setStringForKey("k", "v");
    }
    EXPECT_NE(access(storePath().c_str(), F_OK), 0);
}

TEST_F(UserDefaultTest, SettingTheSameValueDoesNotRewriteTheFile) {
    UserDefault store(storePath());
    store.setStringForKey("k", "v");
    store.setIntegerForKey("n", 3);
    ASSERT_TRUE(store.flush());
    struct stat before {
    }, after{};
    ASSERT_EQ(stat(storePath().c_str(), &before), 0);

    // Each write renames a new file into place, so an untouched store keeps its inode.
    store.setStringForKey("k", "v");
    store.setIntegerForKey("n", 3);
    store.removeKey("never there");
    ASSERT_TRUE(store.flush());
    ASSERT_EQ(stat(storePath().c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);

    store.setStringForKey("k", "w");
    ASSERT_TRUE(store.flush());
    ASSERT_EQ(stat(storePath().c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(UserDefault(storePath()).getStringForKey("k"), "w");
}

TEST_F(UserDefaultTest, CorruptOrTruncatedStoreIsLoggedAndReplacedByAnEmptyOne) {
    std::string good = UserDefault::serialize({{"a", "1"}, {"b", "2"}});
    const struct {
        const char* label;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"garbage", "\x89PNG\r\n\x1a\n\x00\x01"},
        {"cut before the end line", good.substr(0, good.find("# end"))},
        {"cut inside the last line", good.substr(0, good.size() - 1)},
        {"wrong count", "# user defaults 1\na=1\n# end 2\n"},
        {"line without separator", "# user defaults 1\nabc\n# end 1\n"},
        {"bad escape", "# user defaults 1\na\\x4=1\n# end 1\n"},
        {"bad hex", "# user defaults 1\na\\xzz=1\n# end 1\n"},
        {"duplicate key", "# user defaults 1\na=1\na=2\n# end 2\n"},
        {"text after the end", good + "c=3\n"},
        {"unknown header", "# user defaults 2\n# end 0\n"},
    };
    for (const auto& c : cases) {
        std::string path = dir.write("store-" + std::string(c.label), c.content);
        engine::LogCapture capture;
        UserDefault store(path);
        EXPECT_TRUE(capture.mentions("store is corrupt or truncated")) << c.label;
        EXPECT_FALSE(store.hasKey("a")) << c.label;
        EXPECT_TRUE(store.flush()) << c.label;
        UserDefault repaired(path);
        EXPECT_EQ(capture.lines().size(), 1u) << c.label;
    }
}

TEST_F(UserDefaultTest, SharedStoreLivesInTheWritableFolder) {
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(dir.path() + "data");
    UserDefault::destroyInstance();
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getFilePath(), dir.path() + "data/UserDefault.txt");
    store->setBoolForKey("flag", true);
    EXPECT_TRUE(store->flush());
    UserDefault::destroyInstance();
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("flag"));
    UserDefault::destroyInstance();
    files->reset();
}

// Eight threads set, read and flush at once; run under ThreadSanitizer in CI.
TEST_F(UserDefaultTest, EightThreadsSetReadAndFlush) {
    constexpr int kThreads = 8, kRounds = 200;
    UserDefault store(storePath());
    std::vector<std::thread> threads;
    std::vector<int> mismatches(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::string own = "thread" + std::to_string(t);
            for (int i = 0; i < kRounds; ++i) {
                store.setIntegerForKey(own, i);
                if (store.getIntegerForKey(own) != i) ++mismatches[t];
                store.setStringForKey("shared", own);
                std::string shared = store.getStringForKey("shared");
                if (shared.compare(0, 6, "thread") != 0) ++mismatches[t];
                if (i % 20 == 0) store.flush();
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    ASSERT_TRUE(store.flush());
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(mismatches[t], 0) << t;
    UserDefault reopened(storePath());
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(reopened.getIntegerForKey("thread" + std::to_string(t)), kRounds - 1);
}

} // namespace
