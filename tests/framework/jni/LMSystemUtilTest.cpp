/*
 * Runs the system calls against the desktop implementation of the Java side, which answers from
 * values set by the test and logs each call as a "JAVA:" line. Calls go through LMSystemUtil or
 * the free JNI functions to the current LMJavaSide, which a test can replace. Functions that
 * return a const char* leave the text in the calling thread's autorelease pool, so several tests
 * check how long those pointers last and which pool holds them.
 */
#include "framework/jni/LMSystemUtil.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "framework/jni/LMDesktopJavaSide.h"
#include "framework/jni/LMJniBridge.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using lorimat::LMDesktopJavaSide;
using lorimat::LMJavaSide;
using lorimat::LMSystemUtil;

namespace {

class DesktopJavaSide : public ::testing::Test {
protected:
    // The desktop side is one object for the whole process, so it is reset before and after each
    // test to keep settings from leaking.
    void SetUp() override { side()->reset(); }
    void TearDown() override {
        side()->reset();
        // Frees the strings behind the const char* results, so no such pointer may be used after
        // this.
        engine::AutoreleasePool::getInstance()->drain();
    }
    static LMDesktopJavaSide* side() { return LMDesktopJavaSide::getInstance(); }
    engine::LogCapture log;
};

TEST_F(DesktopJavaSide, AnswersWithoutAVmAndLogsEachCall) {
    side()->setCountry("CN");
    side()->setDataFolder("/tmp/lm-data");
    side()->setPackageName("com.example.kids");
    side()->setVersionName("2.3");

    // Only the first argument reaches the Java side: the log below shows 2 and no 5.
    LMSystemUtil::addAd(2, 5);
    EXPECT_EQ(std::string(getCountryJNI()), "CN");
    // The path is the data folder with "/sdcard/" appended.
    EXPECT_EQ(std::string(getSDCardPathJNI()), "/tmp/lm-data/sdcard/");
    EXPECT_EQ(LMSystemUtil::getPackageName(), "com.example.kids");
    EXPECT_EQ(LMSystemUtil::getVersionName(), "2.3");
    EXPECT_TRUE(LMSystemUtil::isNetConnect());
    LMSystemUtil::sendTDMsg("lesson", "balloon");
    removeAdJNI();

    // Compares the whole log, so an extra, missing or reordered call fails too. The two-argument
    // sendTDMsg goes to a Java method of its own, sendTDMsg2.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "JAVA: AdJni.addAd 2",
                               "JAVA: SystemJni.getCountry -> \"CN\"",
                               "JAVA: SystemJni.getSDCardPath -> \"/tmp/lm-data/sdcard/\"",
                               "JAVA: SystemJni.getPackageName -> \"com.example.kids\"",
                               "JAVA: SystemJni.getVersionName -> \"2.3\"",
                               "JAVA: SystemJni.isNetConnect -> true",
                               "JAVA: MarketJni.sendTDMsg2 \"lesson\" \"balloon\"",
                               "JAVA: AdJni.destroyAd",
                           }));
}

TEST_F(DesktopJavaSide, StringResultsAreSafeOnAnyThread) {
    side()->setCountry("CN");
    side()->setDataFolder("/tmp/lm-data");
    side()->setPackageName("com.example.kids");
    side()->setVersionName("2.3");
    auto* enginePool = engine::AutoreleasePool::getInstance();
    // Taken on the test's thread before the workers start, to show at the end that their strings
    // went into other pools.
    size_t engineBefore = enginePool->size();

    // Counted here and checked after the join, so that the workers make no GoogleTest checks
    // themselves. It is atomic because eight threads may raise it.
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t)
        workers.emplace_back([&, t] {
            // Even-numbered threads drain after rounds 99, 199 and so on, once the pointers of
            // that round have been compared. Odd-numbered threads let up to 4000 strings gather.
            for (int i = 0; i < 1000; ++i) {
                const char* country = getCountryJNI();
                const char* sdcard = getSDCardPathJNI();
                const char* version = getVersionNameJNI();
                const char* package = getPackageName_JNI();
                // All four stay valid together until this thread's pool drains.
                if (std::string(country) != "CN" || std::string(sdcard) != "/tmp/lm-data/sdcard/" ||
                    std::string(version) != "2.3" || std::string(package) != "com.example.kids")
                    ++wrong;
                // Some threads drain now and then, the others leave it to the thread's end.
                if (t % 2 == 0 && i % 100 == 99) engine::AutoreleasePool::getInstance()->drain();
            }
        });
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(enginePool->size(), engineBefore) << "nothing reaches the engine thread's pool";
}

TEST_F(DesktopJavaSide, NetworkAndInstalledAppsFollowTheSettings) {
    side()->setInstalledApps({"com.example.other"});
    EXPECT_TRUE(LMSystemUtil::checkInstallApp("com.example.other"));
    // The app's own package counts as installed although it isn't in the list.
    EXPECT_TRUE(LMSystemUtil::checkInstallApp(LMSystemUtil::getPackageName()));
    EXPECT_FALSE(LMSystemUtil::checkInstallApp("com.example.missing"));

    // The first argument is the connection and the second is WiFi. Without a connection, WiFi is
    // reported as inactive even when its own setting is true.
    side()->setNetwork(false, true);
    EXPECT_FALSE(LMSystemUtil::isNetConnect());
    EXPECT_FALSE(LMSystemUtil::isWiFiActive());
    side()->setNetwork(true, false);
    EXPECT_TRUE(isNetConnectJNI());
    EXPECT_FALSE(isWiFiActiveJNI());
}

// Saves and clears the locale variables; restores them at the end.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        // The binding is a reference, so assigning to value fills saved_. The text is copied
        // because the pointer from getenv may become invalid once the environment changes.
        for (auto& [name, value] : saved_) {
            const char* v = std::getenv(name);
            value = v ? std::make_unique<std::string>(v) : nullptr;
            unsetenv(name);
        }
    }
    ~LocaleEnvironment() {
        // A null value means the variable was not set, which differs from set but empty, so it is
        // removed instead of being set to "".
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    std::pair<const char*, std::unique_ptr<std::string>> saved_[4] = {
        {"LANGUAGE", nullptr}, {"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr}, {"LANG", nullptr}};
};

// The language is the part before the underscore and the country the part after it, cut at "." or
// "@": "ja_JP.eucJP@euro" gives ja and JP. A list in LANGUAGE counts by its first entry, a missing
// country stays empty, and "C" or an empty value falls back to en and US.
TEST_F(DesktopJavaSide, LanguageAndCountryComeFromTheEnvironment) {
    struct Case {
        const char* variable;
        const char* value;
        const char* language;
        const char* country;
    } cases[] = {
        {"LANG", "zh_CN.UTF-8", "zh", "CN"},
        {"LANG", "zh_TW", "zh", "TW"},
        {"LC_ALL", "ja_JP.eucJP@euro", "ja", "JP"},
        {"LANGUAGE", "fr_FR:en_US", "fr", "FR"},
        {"LANG", "de", "de", ""},
        {"LANG", "C", "en", "US"},
        {"LANG", "", "en", "US"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so only the variable under test is set and the real environment
        // is back before the next case.
        LocaleEnvironment environment;
        setenv(c.variable, c.value, 1);
        // The reset must follow setenv, so that the side starts again with the new value in place.
        side()->reset();
        EXPECT_EQ(side()->getLanguage(), c.language) << c.value;
        EXPECT_EQ(side()->getCountry(), c.country) << c.value;
    }
}

TEST_F(DesktopJavaSide, IsCompletePngChecksTheFile) {
    // The 8-byte signature followed by the 12-byte IEND chunk that closes a PNG. The lengths are
    // given because the chunk starts with zero bytes. Cutting the 20 bytes to 14 ends the file
    // inside the chunk's name.
    const std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    struct Case {
        const char* name;
        std::string bytes;
        bool complete;
    } cases[] = {
        {"complete", png, true},
        {"truncated", png.substr(0, 14), false},
        {"not png", "GIF89a", false},
    };
    // The process id keeps test processes that run in parallel from sharing the file.
    std::string path = ::testing::TempDir() + "lm_png_" + std::to_string(getpid()) + ".png";
    for (const Case& c : cases) {
        // The temporary stream is closed at the end of this statement, so the bytes are on file
        // before the check reads them.
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(isCompletePngJNI(path.c_str()), c.complete) << c.name;
    }
    std::remove(path.c_str());
    // A file that doesn't exist counts as incomplete.
    EXPECT_FALSE(LMDesktopJavaSide::getInstance()->isCompletePng(path));
}

TEST_F(DesktopJavaSide, StringResultsLiveUntilThePoolDrains) {
    side()->setCountry("JP");
    // Compared as a difference, since the pool need not be empty at this point. Each call adds one
    // entry and leaves the earlier text alone, so "JP" survives the second call.
    size_t before = engine::AutoreleasePool::getInstance()->size();
    const char* first = getCountryJNI();
    side()->setCountry("KR");
    const char* second = getCountryJNI();
    EXPECT_STREQ(first, "JP");
    EXPECT_STREQ(second, "KR");
    EXPECT_EQ(engine::AutoreleasePool::getInstance()->size(), before + 2);
}

// Records the calls it receives.
class RecordingJavaSide : public LMDesktopJavaSide {
public:
    std::vector<int> ads;
    // Doesn't call the base method, so a recorded call leaves no "JAVA:" line.
    void addAd(int layout) override { ads.push_back(layout); }
};

TEST_F(DesktopJavaSide, ASetImplementationTakesEveryCall) {
    RecordingJavaSide recording;
    LMJavaSide::setCurrent(&recording);
    LMSystemUtil::addAd(3, 1);
    addAdJNI(4);
    // Null brings the desktop side back, which then logs the 5. It must happen before the
    // recording object goes out of scope, or the current side would point to a dead object.
    LMJavaSide::setCurrent(nullptr);
    LMSystemUtil::addAd(5, 1);
    EXPECT_EQ(recording.ads, (std::vector<int>{3, 4}));
    EXPECT_TRUE(log.contains("JAVA: AdJni.addAd 5"));
}

} // namespace
