/*
 * Checks how reference counts end objects: once at a pool's drain, once under releases from
 * several threads, and per thread for autoreleased objects. Destructors count deaths, so a leak
 * shows as a missing death and a double delete as an extra one. The last test checks captured log
 * lines.
 */
#include "engine/base/Ref.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Tracked : engine::Ref {
    explicit Tracked(int* deaths) : deaths_(deaths) {}
    ~Tracked() override { ++*deaths_; }
    int* deaths_;
};

TEST(Ref, AutoreleaseReleasesAtDrainOnce) {
    int deaths = 0;
    auto* object = new Tracked(&deaths);
    object->retain();
    // The count stays at 2, one from new and one from retain; the drain then takes it to 1.
    object->autorelease();
    EXPECT_EQ(object->getReferenceCount(), 2u);
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, ReleaseFromManyThreadsDeletesOnce) {
    int deaths = 0;
    auto* object = new Tracked(&deaths);
    constexpr int threads = 8, perThread = 1000;
    // 8 * 1000 retains on top of the one from new make 8001, and the workers give back 8000.
    for (int i = 0; i < threads * perThread; ++i)
        object->retain();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([object] {
            for (int i = 0; i < perThread; ++i)
                object->release();
        });
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(deaths, 0);
    object->release();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, EachThreadAutoreleasesIntoItsOwnPoolDrainedWhenTheThreadEnds) {
    auto* mainPool = engine::AutoreleasePool::getInstance();
    size_t mainBefore = mainPool->size();
    std::atomic<int> deaths{0};
    struct Counted : engine::Ref {
        explicit Counted(std::atomic<int>* d) : deaths(d) {}
        ~Counted() override { ++*deaths; }
        std::atomic<int>* deaths;
    };
    std::vector<std::thread> workers;
    std::atomic<int> ownPools{0};
    for (int t = 0; t < 8; ++t)
        workers.emplace_back([&] {
            auto* pool = engine::AutoreleasePool::getInstance();
            if (pool != mainPool) ++ownPools;
            for (int i = 0; i < 1000; ++i)
                (new Counted(&deaths))->autorelease();
            // At most eight increments can't lift -100 back to 8, so one wrong size fails the
            // test.
            if (pool->size() != 1000) ownPools = -100;
            pool->drain();
            (new Counted(&deaths))->autorelease(); // left for the thread's end
        });
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(ownPools.load(), 8);
    // Each thread accounts for 1000 deaths at its drain and one at its end, so the joins must come
    // first.
    EXPECT_EQ(deaths.load(), 8 * 1001);
    EXPECT_EQ(mainPool->size(), mainBefore);
}

TEST(Log, CaptureSeesExactLines) {
    engine::LogCapture capture;
    engine::log("load %s failed (%d)", "a.png", 3);
    std::string longText(2000, 'x');
    engine::log("%s", longText.c_str());
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_TRUE(capture.contains("load a.png failed (3)"));
    EXPECT_EQ(capture.lines()[1], longText);
}

} // namespace
