/*
 * Tests UserDefault, a store that keeps values as text under string keys and saves them together
 * in one file. Setters change memory only; flush() writes before it returns, flushInBackground()
 * hands the work to a writer thread, and closing the store writes what is left. A write fills a
 * .tmp file and renames it into place, and the previous store remains as a backup. A damaged or
 * missing store is recovered on opening, from the backup and from lines that can still be read.
 * Hence the tests mostly write, close and reopen one path, and compare its bytes with serialize().
 */
#include "engine/platform/UserDefault.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::UserDefault;
using engine_test::TempDir;

struct UserDefaultTest : ::testing::Test {
    // The shared store uses this file name in the writable folder, so its file can be found with
    // this helper too.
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
    // Numbers are read from the start of the text as far as it goes: 12abc gives 12, the float
    // text 2.500000 gives the integer 2, and text without leading digits gives 0. Only the exact
    // text true is a true boolean, so 1 and TRUE read as false.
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
        // The defaults passed here would show through if a key with unsuitable text were treated
        // as missing: 77 is expected in no row, and true only for boolTrue.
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
    // Still absent after the reads above: answering a default does not store it.
    EXPECT_FALSE(store.hasKey("none"));
}

TEST_F(UserDefaultTest, IntegersOutOfRangeClampInsteadOfOverflowing) {
    UserDefault store(storePath());
    // Twenty digits exceed even 64 bits, so the parsing itself overflows. The next value fits 64
    // bits and is out of range only as a 32-bit integer.
    store.setStringForKey("big", "99999999999999999999");
    store.setStringForKey("small", "-99999999999");
    EXPECT_EQ(store.getIntegerForKey("big"), 2147483647);
    // Written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(store.getIntegerForKey("small"), -2147483647 - 1);
}

TEST_F(UserDefaultTest, ValuesPersistAfterReopenWithKeysOfAnyBytes) {
    // These entries collide with the file's own syntax: the separator, line breaks, zero bytes,
    // text that looks like an escape, an empty key, and keys or values that look like the header
    // or end line. The lengths 7 and 9 keep the zero bytes inside the strings.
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
    // Started after the first store has closed, so the empty log below shows that reopening took
    // none of the entries for damage.
    engine::LogCapture capture;
    UserDefault reopened(storePath());
    for (const auto& entry : entries) {
        EXPECT_TRUE(reopened.hasKey(entry.first)) << entry.first;
        EXPECT_EQ(reopened.getStringForKey(entry.first, "missing"), entry.second) << entry.first;
    }
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_NE(access((storePath() + ".tmp").c_str(), F_OK), 0) << "temporary file left behind";
}

TEST_F(UserDefaultTest, ChangesAreWrittenWhenTheStoreCloses) {
    {
        // Without any flush in this scope, closing the store is what writes the file.
        UserDefault store(storePath());
        store.setStringForKey("k", "v");
        EXPECT_NE(access(storePath().c_str(), F_OK), 0) << "a set writes nothing by itself";
    }
    EXPECT_EQ(UserDefault(storePath()).getStringForKey("k"), "v");
}

TEST_F(UserDefaultTest, TheWriterThreadSavesWithoutAnyoneWaiting) {
    UserDefault store(storePath());
    store.setStringForKey("k", "v");
    // The answer tells of earlier writes; this one may still be under way, hence the wait below.
    EXPECT_TRUE(store.flushInBackground());
    const std::string expected = UserDefault::serialize({{"k", "v"}});
    // The file is polled for up to five seconds. Calling flush() instead would write it from this
    // thread and hide a writer that does nothing.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine_test::readFile(storePath()) != expected && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(engine_test::readFile(storePath()), expected);
}

TEST_F(UserDefaultTest, TheSharedStoreIsWrittenWhenTheAppGoesToTheBackground) {
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(dir.path());
    // An earlier shared store is dropped after the folder is set, so that the next getInstance()
    // creates one for this folder.
    UserDefault::destroyInstance();
    {
        engine::HeadlessDriver driver;
        UserDefault::getInstance()->setStringForKey("progress", "7");
        EXPECT_NE(access(storePath().c_str(), F_OK), 0);
        driver.enterBackground();
        // Read with no wait after enterBackground(), so the save has to be complete when that call
        // returns.
        EXPECT_EQ(engine_test::readFile(storePath()), UserDefault::serialize({{"progress", "7"}}));
    }
    // The shared objects outlive the test. The store is closed first, while its folder still
    // exists, and the folder setting is reset after it.
    UserDefault::destroyInstance();
    files->reset();
}

TEST_F(UserDefaultTest, TheWriterThreadSavesWhatWasSetBeforeItsRequest) {
    UserDefault store(storePath());
    // Requests may come faster than files can be written, so values in between may never reach the
    // disk; only the last one, 499, is checked.
    for (int i = 0; i < 500; ++i) {
        store.setIntegerForKey("n", i);
        EXPECT_TRUE(store.flushInBackground());
    }
    store.setStringForKey("last", "x");
    store.flushInBackground();
    // flush() waits for a write in progress and writes what the writer has not yet taken.
    ASSERT_TRUE(store.flush());
    UserDefault reopened(storePath());
    EXPECT_EQ(reopened.getIntegerForKey("n"), 499);
    EXPECT_EQ(reopened.getStringForKey("last"), "x");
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
    // Removing an absent key counts as no change, just like setting an equal value.
    store.removeKey("never there");
    ASSERT_TRUE(store.flush());
    ASSERT_EQ(stat(storePath().c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);

    store.setStringForKey("k", "w");
    ASSERT_TRUE(store.flush());
    ASSERT_EQ(stat(storePath().c_str(), &after), 0);
    // The new file exists beside the old one until the rename, so the two cannot share an inode
    // number.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(UserDefault(storePath()).getStringForKey("k"), "w");
}

TEST_F(UserDefaultTest, DamagedStoreWithoutBackupKeepsWhatCanStillBeRead) {
    using Entries = std::map<std::string, std::string>;
    // The text ends in a newline after the end line, and even losing that one byte counts as
    // damage: good.size() - 1 cuts nothing else, yet the row expects the report and both entries.
    std::string good = UserDefault::serialize({{"a", "1"}, {"b", "2"}});
    const struct {
        const char* label;
        std::string content;
        // Entries that must be readable after opening. Of a key given twice the first value stays,
        // so a=1 followed by a=2 reads 1.
        Entries salvaged;
    } cases[] = {
        {"empty file", "", {}},
        {"garbage", "\x89PNG\r\n\x1a\n\x00\x01", {}},
        {"cut before the end line", good.substr(0, good.find("# end")), {{"a", "1"}, {"b", "2"}}},
        {"cut inside the last line", good.substr(0, good.size() - 1), {{"a", "1"}, {"b", "2"}}},
        {"cut inside an entry", good.substr(0, good.find("b=2") + 2), {{"a", "1"}}},
        {"wrong count", "# user defaults 1\na=1\n# end 2\n", {{"a", "1"}}},
        {"line without separator", "# user defaults 1\nabc\nb=2\n# end 1\n", {{"b", "2"}}},
        {"bad escape", "# user defaults 1\na\\x4=1\n# end 1\n", {}},
        {"bad hex", "# user defaults 1\na\\xzz=1\nb=2\n# end 1\n", {{"b", "2"}}},
        {"duplicate key", "# user defaults 1\na=1\na=2\n# end 2\n", {{"a", "1"}}},
        {"text after the end", good + "c=3\n", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"unknown header", "# user defaults 2\na=1\n# end 1\n", {}},
    };
    for (const auto& c : cases) {
        // A name of its own for each row, under which no flush has yet left a backup.
        std::string path = dir.write("store-" + std::string(c.label), c.content);
        engine::LogCapture capture;
        {
            UserDefault store(path);
            EXPECT_TRUE(capture.mentions("store is corrupt or truncated")) << c.label;
            for (const auto& entry : c.salvaged)
                EXPECT_EQ(store.getStringForKey(entry.first, "missing"), entry.second) << c.label;
            EXPECT_FALSE(store.hasKey("c") && c.salvaged.count("c") == 0) << c.label;
            // Checked ahead of flush(), so the damaged bytes have to be set aside on opening,
            // before a write can replace them.
            EXPECT_EQ(engine_test::readFile(store.getDamagedPath()), c.content) << c.label << ": kept aside";
            EXPECT_TRUE(store.flush()) << c.label;
        }
        UserDefault repaired(path);
        // The capture spans both openings: the one line is the damage report of the first, and the
        // second is silent because the flushed store is whole.
        EXPECT_EQ(capture.lines().size(), 1u) << c.label;
        for (const auto& entry : c.salvaged)
            EXPECT_EQ(repaired.getStringForKey(entry.first, "missing"), entry.second) << c.label;
    }
}

// A store of a, b and c, then d: the backup holds a, b, c and the store a, b, c, d.
struct DamagedStore : UserDefaultTest {
    void SetUp() override {
        UserDefault store(storePath());
        store.setStringForKey("a", "1");
        store.setStringForKey("b", "two words");
        store.setStringForKey("c", "3");
        ASSERT_TRUE(store.flush());
        // A second flush is needed to get a backup with known content: it keeps the file of three
        // entries and puts d into the store alone.
        store.setStringForKey("d", "4");
        ASSERT_TRUE(store.flush());
        whole = engine_test::readFile(storePath());
        ASSERT_EQ(engine_test::readFile(store.getBackupPath()),
                  UserDefault::serialize({{"a", "1"}, {"b", "two words"}, {"c", "3"}}));
    }
    // Opens the damaged store: the backup's entries are there, the damaged file is kept aside.
    void expectBackupKept(const std::string& damaged, const std::string& label) {
        // The tests call this repeatedly on one folder, so later rounds depend on the backup
        // earlier rounds have left. A recovery that saved the damaged bytes over the backup would
        // fail the next round.
        dir.write("UserDefault.txt", damaged);
        engine::LogCapture capture;
        {
            UserDefault store(storePath());
            EXPECT_TRUE(capture.mentions("store is corrupt or truncated")) << label;
            EXPECT_EQ(store.getStringForKey("a"), "1") << label;
            EXPECT_EQ(store.getStringForKey("b"), "two words") << label;
            EXPECT_EQ(store.getStringForKey("c"), "3") << label;
            // The backup made in SetUp lacks d, so d may be lost with the damaged part and answer
            // the default. What it must not do is come back half read, as an empty value from a
            // line cut after d=.
            std::string d = store.getStringForKey("d", "old");
            EXPECT_TRUE(d == "4" || d == "old") << label << ": " << d;
            EXPECT_EQ(engine_test::readFile(store.getDamagedPath()), damaged) << label;
        }
        // Closing wrote the recovered store; it reads back whole.
        capture.clear();
        UserDefault reopened(storePath());
        EXPECT_TRUE(capture.lines().empty()) << label;
        EXPECT_EQ(reopened.getStringForKey("b"), "two words") << label;
    }
    // The undamaged store with its four entries, which the cuts are taken from.
    std::string whole;
};

TEST_F(DamagedStore, CutStoreKeepsWhatTheBackupHolds) {
    // The cuts leave an empty file, part of the header, the header line alone (18 bytes with its
    // newline), half the store, an entry that ends after d=, and an end line short of two bytes or
    // one.
    for (size_t length : {size_t(0), size_t(5), size_t(18), whole.size() / 2, whole.find("d=4") + 2, whole.size() - 2,
                          whole.size() - 1}) {
        expectBackupKept(whole.substr(0, length), "cut at " + std::to_string(length));
    }
}

TEST_F(DamagedStore, StoreOfRandomBytesKeepsWhatTheBackupHolds) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (size_t size : {1, 16, 40, 300, 4096}) {
        std::string bytes(size, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        expectBackupKept(bytes, "random " + std::to_string(size));
    }
}

TEST_F(DamagedStore, MissingStoreIsRestoredFromTheBackup) {
    // Only the store is deleted. The backup dates from before d was added, which is why three
    // entries return and d does not.
    ASSERT_EQ(std::remove(storePath().c_str()), 0);
    engine::LogCapture capture;
    UserDefault store(storePath());
    EXPECT_TRUE(capture.mentions("store is missing, 3 entries restored from the backup"));
    EXPECT_EQ(store.getStringForKey("c"), "3");
    EXPECT_FALSE(store.hasKey("d"));
}

TEST_F(UserDefaultTest, FailedWriteIsLoggedOnceAndEverythingIsSavedWhenSpaceIsBack) {
    UserDefault store(storePath());
    store.setStringForKey("kept", "1");
    ASSERT_TRUE(store.flush());
    // The next write of the temporary file meets a full disk (a failed write removes its temporary file).
    std::string temporary = storePath() + ".tmp";
    // /dev/full is a Linux device that fails writes with "No space left on device". The link has
    // to be made anew for each failing flush, and symlink() would itself fail if the earlier link
    // were still there.
    auto diskFull = [&] { ASSERT_EQ(symlink("/dev/full", temporary.c_str()), 0); };
    engine::LogCapture capture;
    diskFull();
    store.setStringForKey("a", "1");
    EXPECT_FALSE(store.flush());
    diskFull();
    store.setStringForKey("b", "2");
    EXPECT_FALSE(store.flush());
    // Two failed flushes, one line: a repeated failure is not logged again.
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"USERDEFAULT: [" + storePath() +
                                                        "] cannot write: No space left on device; kept in memory, "
                                                        "tried again with the next change"});
    EXPECT_EQ(UserDefault::serialize({{"kept", "1"}}), engine_test::readFile(storePath())) << "the old store stays";
    EXPECT_NE(access(temporary.c_str(), F_OK), 0);

    // Space is back: the next change's request saves everything.
    store.setStringForKey("c", "3");
    // The false speaks of the write before this call. Once flush() has saved everything, the next
    // request answers true.
    EXPECT_FALSE(store.flushInBackground()) << "reports the failed write, and asks again";
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.flushInBackground());
    UserDefault reopened(storePath());
    EXPECT_EQ(reopened.getStringForKey("a"), "1");
    EXPECT_EQ(reopened.getStringForKey("b"), "2");
    EXPECT_EQ(reopened.getStringForKey("c"), "3");
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(UserDefaultTest, SharedStoreLivesInTheWritableFolder) {
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(dir.path() + "data");
    UserDefault::destroyInstance();
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getFilePath(), dir.path() + "data/UserDefault.txt");
    store->setBoolForKey("flag", true);
    EXPECT_TRUE(store->flush());
    // The next getInstance() has to read the flag from the file, as the store that held it in
    // memory is gone.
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
    // One counter for each thread, changed by that thread alone and read after the join, so it
    // needs no lock.
    std::vector<int> mismatches(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::string own = "thread" + std::to_string(t);
            for (int i = 0; i < kRounds; ++i) {
                store.setIntegerForKey(own, i);
                // No other thread writes this key, so the value just set must come back.
                if (store.getIntegerForKey(own) != i) ++mismatches[t];
                store.setStringForKey("shared", own);
                std::string shared = store.getStringForKey("shared");
                // Another thread may have replaced the value by now, so only the beginning common
                // to all of them is checked; a half-written string would fail.
                if (shared.compare(0, 6, "thread") != 0) ++mismatches[t];
                // Ten flushes for each thread, in rounds 0, 20 and so on up to 180, overlap with
                // the sets and reads of the others.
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

std::string crashKey(long k) {
    return "key" + std::to_string(k);
}

// A child process sets values as fast as it can, each handed to the writer thread, and is killed at a random
// moment; 200 times over one store. Every time the store reads back whole, each key at its old or a new value.
TEST(UserDefaultCrash, AStoreKilledAtAnyMomentReadsBackWholeWithOldOrNewValues) {
    constexpr int kKeys = 8, kRounds = 200;
    TempDir dir;
    std::string path = dir.path() + "UserDefault.txt";
    // Values have the form round:number. After each kill this holds what the parent has read,
    // which are the old values the next round may leave in place.
    std::vector<std::string> values(kKeys, "0:0");
    {
        UserDefault store(path);
        for (int k = 0; k < kKeys; ++k)
            store.setStringForKey(crashKey(k), values[k]);
        ASSERT_TRUE(store.flush());
    }
    std::mt19937 random(2026);
    int roundsWithLaterValues = 0, restoredFromBackup = 0;
    for (int round = 1; round <= kRounds; ++round) {
        // Through this pipe the child reports that its first write is done. Without it a kill
        // could come before that write, and the round would have no certain new value.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // The parent's store of the previous round is closed by now, so only the child has the
        // path open until it is killed.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            UserDefault store(path);
            // One write of this round is whole before the kills may come, so every round has a new value.
            store.setStringForKey(crashKey(0), std::to_string(round) + ":0");
            // _exit() ends the child without running the exit handlers it has inherited from the
            // test process.
            if (!store.flush()) _exit(1);
            char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) _exit(1);
            for (long n = 1;; ++n) {
                // The number decides the key, which lets the parent check that a value is in its
                // place: n = 13 goes to key5, since 13 % 8 is 5.
                store.setStringForKey(crashKey(n % kKeys), std::to_string(round) + ":" + std::to_string(n));
                store.flushInBackground();
            }
        }
        ::close(ready[1]);
        // The parent has closed its own write end, so if the child exits early read() answers 0
        // and the check fails instead of waiting forever.
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        // A delay from 0 to 19,999 microseconds makes the kills land at different points of the
        // writing.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Death by signal shows that the child was still in its endless loop and had not left
        // through an error exit.
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::LogCapture capture;
        UserDefault store(path);
        ASSERT_FALSE(capture.mentions("corrupt")) << "round " << round;
        // A kill may leave no file under the store's name; recovery from the backup is then a
        // valid result, counted but not failed.
        if (capture.mentions("store is missing")) ++restoredFromBackup;
        bool later = false;
        const std::string prefix = std::to_string(round) + ":";
        for (int k = 0; k < kKeys; ++k) {
            std::string value = store.getStringForKey(crashKey(k), "missing");
            // Fresh means written in this round under the right key: in round 3, key5 may hold
            // 3:13 but not 3:14. The colon in the prefix keeps round 1 from matching 12:0, and the
            // number is parsed only after the prefix has matched.
            bool fresh = value.rfind(prefix, 0) == 0 && std::stol(value.substr(prefix.size())) % kKeys == k;
            ASSERT_TRUE(value == values[k] || fresh) << "round " << round << " key " << k << ": " << value;
            // Number 0 comes from the child's flush(); a higher one has gone through the writer
            // thread.
            later = later || (fresh && value != prefix + "0");
            values[k] = value;
        }
        // key0 was flushed before the child reported ready, so it must show this round, be it with
        // number 0 or a later one such as 8.
        ASSERT_EQ(values[0].rfind(prefix, 0), 0u) << "round " << round << ": the whole write is kept";
        if (later) ++roundsWithLaterValues;
    }
    // Printed and not checked, because the counts depend on timing.
    std::printf("kills: %d, values of the writer thread seen after %d, store restored from the backup after %d\n",
                kRounds, roundsWithLaterValues, restoredFromBackup);
}

} // namespace
