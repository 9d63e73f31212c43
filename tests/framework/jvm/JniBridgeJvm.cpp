/*
 * Drives the JNI bridge against a real Java VM, in both directions. The Java classes note each
 * call in a record that the tests read with takeCalls, and answer, answerBool and throwFrom decide
 * beforehand what a Java method returns or throws. Further tests cover text conversion, local
 * references, attached threads and lookups that fail. The two fixtures need different class paths:
 * one skips its tests when SystemJni is missing, the other when it is present.
 */
#include "JvmSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "framework/core/LMDataCenter.h"
#include "framework/core/LMProxy.h"
#include "framework/jni/CallNative.h"
#include "framework/jni/LMJniBridge.h"
#include "framework/jni/LMJniCall.h"
#include "framework/jni/LMJniHelper.h"
#include "framework/jni/LMSystemUtil.h"
#include "framework/resource/LMLocalize.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using lorimat::LMJniCall;
using lorimat::LMSystemUtil;

namespace {

using Calls = std::vector<std::u16string>;
using namespace std::string_literals;

class JvmBridge : public ::testing::Test {
protected:
    // The VM check comes first because systemJniMissing uses the VM's environment without testing
    // it for null.
    void SetUp() override {
        ASSERT_NE(testVM(), nullptr);
        if (systemJniMissing()) GTEST_SKIP() << "runs with the full set of Java classes";
        resetRecord();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after SetUp failed or skipped, so the VM may be missing
        // here.
        if (testVM()) {
            resetRecord();
            EXPECT_FALSE(testEnv()->ExceptionCheck()) << "an exception was left pending";
        }
        // Frees the strings behind the const char* results of the test.
        engine::AutoreleasePool::getInstance()->drain();
    }
    engine::LogCapture log;
};

// The recorded text is the Java class and method, then a space and the arguments, with "|" between
// them: sendTDMsg("lesson", "balloon") gives "MarketJni.sendTDMsg2 lesson|balloon".
struct VoidCase {
    const char* name;
    std::function<void()> call;
    std::u16string recorded;
};

TEST_F(JvmBridge, EveryCallReachesItsJavaMethodWithItsArguments) {
    const VoidCase cases[] = {
        {"exitJNI", [] { exitJNI(); }, u"lorimat.SystemJni.exit"},
        {"addAd", [] { LMSystemUtil::addAd(2, 5); }, u"AdJni.addAd 2"},
        {"addAdJNI", [] { addAdJNI(-7); }, u"AdJni.addAd -7"},
        {"removeAd", [] { LMSystemUtil::removeAd(); }, u"AdJni.destroyAd"},
        {"showIsQuitDialogJNI", [] { showIsQuitDialogJNI(); }, u"SystemJni.showIsQuitDialog"},
        {"shareImage", [] { LMSystemUtil::shareImage("/sdcard/shot.png"); }, u"SystemJni.shareImage /sdcard/shot.png"},
        {"share", [] { LMSystemUtil::share(); }, u"SystemJni.share"},
        {"launchApp", [] { LMSystemUtil::launchApp("com.example.app"); }, u"SystemJni.launchApp com.example.app"},
        {"openFile", [] { openFileJNI("/sdcard/a.zip"); }, u"SystemJni.openFile /sdcard/a.zip"},
        {"openAdUrl", [] { LMSystemUtil::openAdUrl("http://ads.example/x?a=1&b=2"); },
         u"MarketJni.openAdUrl http://ads.example/x?a=1&b=2"},
        {"launchAndroidMarket", [] { LMSystemUtil::launchAndroidMarket("com.example.app"); },
         u"MarketJni.launchAndroidMarket com.example.app"},
        {"launchMarketDownloadAll", [] { LMSystemUtil::launchMarketDownloadAll("vantel"); },
         u"MarketJni.launchMarketDownloadAll vantel"},
        {"openFeedback", [] { LMSystemUtil::openFeedback(); }, u"MarketJni.openFeedback"},
        {"sendTDMsg", [] { LMSystemUtil::sendTDMsg("enter_box"); }, u"MarketJni.sendTDMsg enter_box"},
        {"sendTDMsg2", [] { LMSystemUtil::sendTDMsg("lesson", "balloon"); }, u"MarketJni.sendTDMsg2 lesson|balloon"},
        {"openRecommand", [] { LMSystemUtil::openRecommand(); }, u"MarketJni.openRecommand"},
    };
    for (const VoidCase& c : cases) {
        c.call();
        // Expects exactly one entry, so a call that reaches Java twice fails, as would entries
        // left over from the case before.
        EXPECT_EQ(takeCalls(), Calls{c.recorded}) << c.name;
    }
    // The bridge logs only trouble, so calls that succeed must leave the log empty.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(JvmBridge, StringResultsComeBackFromJava) {
    // UTF-16, as in a Java string, while the bridge returns UTF-8.
    const std::u16string country = u"CN", sdcard = u"/storage/emulated/0/vantel/", version = u"3.1.4",
                         package = u"com.vantel.kids";
    answer("SystemJni.getCountry", &country);
    answer("SystemJni.getSDCardPath", &sdcard);
    answer("SystemJni.getVersionName", &version);
    answer("SystemJni.getPackageName", &package);

    EXPECT_STREQ(getCountryJNI(), "CN");
    EXPECT_STREQ(getSDCardPathJNI(), "/storage/emulated/0/vantel/");
    EXPECT_EQ(LMSystemUtil::getVersionName(), "3.1.4");
    EXPECT_EQ(LMSystemUtil::getPackageName(), "com.vantel.kids");
    EXPECT_STREQ(getPackageName_JNI(), "com.vantel.kids");
    // The package was asked for twice, through the class and through the free function, and both
    // calls must reach Java instead of being answered from a stored value.
    EXPECT_EQ(takeCalls(), (Calls{u"SystemJni.getCountry", u"SystemJni.getSDCardPath", u"SystemJni.getVersionName",
                                  u"SystemJni.getPackageName", u"SystemJni.getPackageName"}));

    // Makes Java return null, which the caller must see as an empty string and not as a null
    // pointer.
    answer("SystemJni.getSDCardPath", nullptr);
    EXPECT_STREQ(getSDCardPathJNI(), "");
}

TEST_F(JvmBridge, BoolResultsComeBackFromJava) {
    struct Case {
        const char* method;
        std::function<bool()> call;
    } cases[] = {
        {"SystemJni.checkInstallApp", [] { return LMSystemUtil::checkInstallApp("com.example.app"); }},
        {"SystemJni.isCompletePng", [] { return isCompletePngJNI("/sdcard/a.png"); }},
        {"SystemJni.isNetConnect", [] { return LMSystemUtil::isNetConnect(); }},
        {"SystemJni.isNetConnect", [] { return isNetConnectJNI(); }},
        {"SystemJni.isWiFiActive", [] { return LMSystemUtil::isWiFiActive(); }},
        {"SystemJni.isWiFiActive", [] { return isWiFiActiveJNI(); }},
    };
    for (const Case& c : cases) {
        // Both values are tried, so a bridge that returned a constant would fail one of them.
        for (bool value : {true, false}) {
            answerBool(c.method, value);
            EXPECT_EQ(c.call(), value) << c.method;
        }
    }
    answerBool("SystemJni.checkInstallApp", true);
    checkInstallAppJNI("com.example.app");
    // Only the last entry matters, since the loop above has left its own calls in the record.
    EXPECT_EQ(takeCalls().back(), u"SystemJni.checkInstallApp com.example.app");
}

TEST_F(JvmBridge, NonAsciiTextCrossesBothWays) {
    // U+4F8B U+5B50, U+1F600 (a surrogate pair in Java), U+00E9 and a zero character.
    LMSystemUtil::launchApp("\xE4\xBE\x8B\xE5\xAD\x90 \xF0\x9F\x98\x80 \xC3\xA9");
    // The s suffix keeps the zero character, giving a string of three characters. Without it the
    // text would end after "a".
    LMSystemUtil::sendTDMsg("a\0b"s, "\xF0\x9F\x98\x80");
    // Malformed UTF-8 arrives as U+FFFD instead of breaking the VM.
    LMSystemUtil::openAdUrl("x\xFFy");
    EXPECT_EQ(takeCalls(), (Calls{u"SystemJni.launchApp \u4F8B\u5B50 \U0001F600 \u00E9",
                                  u"MarketJni.sendTDMsg2 a\0b|\U0001F600"s, u"MarketJni.openAdUrl x\uFFFDy"}));

    const std::u16string version = u"\u7248\u672C \U0001F600 \u00E9\0x"s;
    answer("SystemJni.getVersionName", &version);
    // The std::string result carries the zero and the "x" after it, whereas the const char* result
    // below can only be read up to the zero.
    EXPECT_EQ(LMSystemUtil::getVersionName(), "\xE7\x89\x88\xE6\x9C\xAC \xF0\x9F\x98\x80 \xC3\xA9\0x"s);
    EXPECT_STREQ(getVersionNameJNI(), "\xE7\x89\x88\xE6\x9C\xAC \xF0\x9F\x98\x80 \xC3\xA9");
}

// Counts the local references the bridge makes and deletes, by wrapping the thread's JNI function table.
class LocalReferenceCount {
public:
    // Copies the whole table and replaces three entries, so the other JNI calls go straight to the
    // VM. A JNIEnv belongs to one thread, so only calls made on the constructing thread are
    // counted.
    LocalReferenceCount() : env_(testEnv()), original_(env_->functions), table_(*env_->functions) {
        created = deleted = 0;
        // The table holds plain function pointers, so these lambdas can't capture anything. That
        // is why the counters and the saved table are static, and why only one object may be alive
        // at a time.
        table_.NewStringUTF = [](JNIEnv* env, const char* text) {
            jstring result = saved->NewStringUTF(env, text);
            if (result) ++created;
            return result;
        };
        // The C++ wrapper CallStaticObjectMethod forwards to this va_list entry, so replacing it
        // covers the variadic calls as well.
        table_.CallStaticObjectMethodV = [](JNIEnv* env, jclass cls, jmethodID id, va_list args) {
            jobject result = saved->CallStaticObjectMethodV(env, cls, id, args);
            if (result) ++created;
            return result;
        };
        table_.DeleteLocalRef = [](JNIEnv* env, jobject ref) {
            // Deleting null is allowed in JNI and frees nothing, so it isn't counted.
            if (ref) ++deleted;
            saved->DeleteLocalRef(env, ref);
        };
        // Must be set before the table is switched, because the replaced entries call through it.
        saved = original_;
        env_->functions = &table_;
    }
    // The environment points into this object, so the original table has to be back before table_
    // is gone.
    ~LocalReferenceCount() { env_->functions = original_; }
    LocalReferenceCount(const LocalReferenceCount&) = delete;
    LocalReferenceCount& operator=(const LocalReferenceCount&) = delete;

    static inline std::atomic<int> created{0};
    static inline std::atomic<int> deleted{0};

private:
    static inline const JNINativeInterface_* saved = nullptr;
    JNIEnv* env_;
    const JNINativeInterface_* original_;
    JNINativeInterface_ table_;
};

TEST_F(JvmBridge, EveryLocalReferenceIsDeleted) {
    const std::u16string text = u"\u4E2D";
    // Set before the counter exists, so the references made by the helper itself don't count.
    answer("SystemJni.getVersionName", &text);
    {
        LocalReferenceCount count;
        for (int round = 0; round < 3; ++round) {
            LMSystemUtil::getVersionName();
            getCountryJNI();
            getSDCardPathJNI();
            LMSystemUtil::launchApp("com.example.app");
            LMSystemUtil::checkInstallApp("com.example.app");
            LMSystemUtil::sendTDMsg("event", "value");
            LMSystemUtil::addAd(1, 1);
            LMSystemUtil::isNetConnect();
        }
        // Each round makes at least seven references: one for each of the three string results,
        // one argument each for launchApp and checkInstallApp, and two for sendTDMsg. The lower
        // bound shows that the wrapped entries were really used, as 0 created and 0 deleted would
        // also be equal.
        EXPECT_GE(LocalReferenceCount::created.load(), 3 * 7);
        // FindClass isn't wrapped, so a local class reference made and deleted in this scope would
        // raise only the second count and fail here.
        EXPECT_EQ(LocalReferenceCount::created.load(), LocalReferenceCount::deleted.load());
    }
}

TEST_F(JvmBridge, MissingMethodsAnswerNeutrallyAndLog) {
    // The signature is built from the arguments and the return type, so a void call without
    // arguments looks for "()V" and the bool call below for "()Z".
    LMJniCall::callJavaVoid("com/vantel/jni/SystemJni", "noSuchMethod");
    // getCountry exists, but not with this signature.
    EXPECT_FALSE(LMJniCall::callJavaBool("com/vantel/jni/SystemJni", "getCountry"));
    EXPECT_EQ(LMJniCall::callJavaString("com/vantel/jni/NoSuchClass", "getCountry"), "");
    // A failed lookup raises a Java exception, which the bridge must clear before any further JNI
    // call.
    EXPECT_FALSE(testEnv()->ExceptionCheck());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "JNI: method com/vantel/jni/SystemJni.noSuchMethod()V not found",
                               "JNI: method com/vantel/jni/SystemJni.getCountry()Z not found",
                               "JNI: class com/vantel/jni/NoSuchClass not found",
                           }));
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(JvmBridge, ExceptionsThrownByJavaAreClearedAndLogged) {
    struct Case {
        const char* method;
        std::function<void()> check;
    } cases[] = {
        {"SystemJni.getVersionName", [] { EXPECT_EQ(LMSystemUtil::getVersionName(), ""); }},
        {"SystemJni.checkInstallApp", [] { EXPECT_FALSE(LMSystemUtil::checkInstallApp("com.example.app")); }},
        {"SystemJni.isNetConnect", [] { EXPECT_FALSE(isNetConnectJNI()); }},
        {"SystemJni.share", [] { LMSystemUtil::share(); }},
        {"MarketJni.sendTDMsg2", [] { LMSystemUtil::sendTDMsg("a", "b"); }},
    };
    // With true as the set answer, a false in the cases below can only come from the exception.
    answerBool("SystemJni.checkInstallApp", true);
    answerBool("SystemJni.isNetConnect", true);
    for (const Case& c : cases) {
        throwFrom(c.method);
        // Cleared for each case, so the count below covers this one call.
        log.clear();
        c.check();
        EXPECT_FALSE(testEnv()->ExceptionCheck()) << c.method;
        EXPECT_EQ(log.lines().size(), 1u) << c.method;
        EXPECT_TRUE(log.mentions("threw an exception")) << c.method;
    }
    throwFrom("");
    // The answer set before the loop comes through again, so the bridge keeps working after the
    // exceptions it cleared.
    EXPECT_TRUE(LMSystemUtil::checkInstallApp("com.example.app"));
}

TEST_F(JvmBridge, WorkerThreadsAreAttachedAndDetachedWhenTheyEnd) {
    const std::u16string package = u"com.vantel.worker";
    answer("SystemJni.getPackageName", &package);
    JNIEnv* env = testEnv();
    // The second round starts a new thread after the first has been detached, to show that
    // attaching works again.
    for (int round = 0; round < 2; ++round) {
        std::string seen;
        // Starts at -1, a count that liveThreads shouldn't give, so a worker that didn't get this
        // far is noticed.
        int attached = -1;
        std::thread worker([&] {
            seen = LMSystemUtil::getPackageName();
            LMSystemUtil::sendTDMsg("from_worker");
            // The worker needs its own environment, since a JNIEnv may only be used on the thread
            // it belongs to. Its earlier calls have already attached it under the name
            // "lorimat-native".
            attached = liveThreads(lorimat::LMJniHelper::getEnv(), "lorimat-native");
        });
        // The thread detaches itself as it ends, so the count of 0 is only certain after the join.
        worker.join();
        EXPECT_EQ(seen, "com.vantel.worker");
        EXPECT_EQ(attached, 1);
        EXPECT_EQ(liveThreads(env, "lorimat-native"), 0);
    }
    EXPECT_EQ(takeCalls(), (Calls{u"SystemJni.getPackageName", u"MarketJni.sendTDMsg from_worker",
                                  u"SystemJni.getPackageName", u"MarketJni.sendTDMsg from_worker"}));
}

TEST_F(JvmBridge, EntryPointsMatchTheirJavaDeclarations) {
    JNIEnv* env = testEnv();
    jclass cls = env->FindClass("com/vantel/jni/CallNative");
    ASSERT_NE(cls, nullptr);
    // What the VM's lookup would bind when it loads the library.
    JNINativeMethod methods[] = {
        {const_cast<char*>("GameResume"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_vantel_jni_CallNative_GameResume)},
        {const_cast<char*>("GamePause"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_vantel_jni_CallNative_GamePause)},
        {const_cast<char*>("GameExit"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_vantel_jni_CallNative_GameExit)},
        {const_cast<char*>("setLaunchFlag"), const_cast<char*>("(I)V"),
         reinterpret_cast<void*>(&Java_com_vantel_jni_CallNative_setLaunchFlag)},
    };
    // Fails when the class declares no native method with the given name and signature, which is
    // the comparison this test is after. The 4 must match the number of rows above.
    ASSERT_EQ(env->RegisterNatives(cls, methods, 4), JNI_OK);
    // Goes through the Java method instead of calling the C++ function, so the VM passes the
    // arguments. They must have the JNI type of the signature, hence jint(0) for "I".
    auto call = [&](const char* name, const char* signature, auto... args) {
        env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, name, signature), args...);
        EXPECT_FALSE(env->ExceptionCheck()) << name;
    };

    lorimat::LMLocalize::LaunchFlag = false;
    call("setLaunchFlag", "(I)V", jint(0));
    // The flag is set although 0 was passed.
    EXPECT_TRUE(lorimat::LMLocalize::LaunchFlag);
    call("GamePause", "()V");
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    call("GameResume", "()V");
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());

    auto* proxy = new lorimat::LMProxy("box");
    lorimat::LMDataCenter::getInstance()->registerProxy("box", proxy);
    proxy->release();
    call("GameExit", "()V");
    // GameExit leaves the release to the next frame, so the proxy is gone only after this.
    engine::Director::getInstance()->runFrame(1.0f / 60);
    EXPECT_FALSE(lorimat::LMDataCenter::getInstance()->hasProxy("box"));

    env->UnregisterNatives(cls);
    env->DeleteLocalRef(cls);
    // The fixture doesn't reset the launch flag or the director, so the test does it here.
    lorimat::LMLocalize::LaunchFlag = false;
    engine::Director::getInstance()->reset();
}

// Runs with a class path that lacks com.vantel.jni.SystemJni.
class MissingSystemJni : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testVM(), nullptr);
        // The opposite of the condition in JvmBridge, so in one process only one of the two groups
        // runs.
        if (!systemJniMissing()) GTEST_SKIP() << "runs without com.vantel.jni.SystemJni";
        resetRecord();
    }
    void TearDown() override { engine::AutoreleasePool::getInstance()->drain(); }
    engine::LogCapture log;
};

TEST_F(MissingSystemJni, CallsAnswerNeutrallyAndOtherClassesStillWork) {
    EXPECT_EQ(LMSystemUtil::getVersionName(), "");
    EXPECT_FALSE(LMSystemUtil::checkInstallApp("com.example.app"));
    LMSystemUtil::share();
    EXPECT_STREQ(getCountryJNI(), "");
    EXPECT_FALSE(testEnv()->ExceptionCheck());
    // One line for each of the four calls above: a class that wasn't found is reported again at
    // the next call.
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(log.contains("JNI: class com/vantel/jni/SystemJni not found"));

    // A missing class must not affect the others, so a call to AdJni still arrives.
    LMSystemUtil::addAd(2, 5);
    EXPECT_EQ(takeCalls(), Calls{u"AdJni.addAd 2"});
}

} // namespace
