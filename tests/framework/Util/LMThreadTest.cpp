#include "framework/Util/LMThread.h"

#include "framework/core/LMBaseModel.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using lorimat::LMThread;

namespace {

// Counts the thread objects alive.
class CountedThread : public LMThread {
public:
    CountedThread(const engine::ObjectSelector& run, const engine::ObjectSelector& done) : LMThread(run, done) {
        ++alive;
    }
    ~CountedThread() override { --alive; }
    static inline std::atomic<int> alive{0};
};

// An object whose methods are a worker's body and completion, like a hub model's.
class Probe : public engine::Ref {
public:
    Probe(std::atomic<bool>& gate, std::thread::id& destroyedOn) : gate_(gate), destroyedOn_(destroyedOn) {}
    ~Probe() override { destroyedOn_ = std::this_thread::get_id(); }
    void work(engine::Ref* thread) {
        while (!gate_)
            std::this_thread::yield();
        workedOn = std::this_thread::get_id();
        argument = thread;
    }
    void finish(engine::Ref* thread) { finishedWith = thread; }
    std::atomic<std::thread::id> workedOn{};
    std::atomic<engine::Ref*> argument{nullptr};
    engine::Ref* finishedWith = nullptr;

private:
    std::atomic<bool>& gate_;
    std::thread::id& destroyedOn_;
};

// Waits until the condition holds, for at most five seconds.
template <class Condition> bool eventually(Condition condition) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class LMThreadTest : public ::testing::Test {
protected:
    void SetUp() override { CountedThread::alive = 0; }
    void TearDown() override { engine::Director::getInstance()->reset(); }
    static engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
    static void frame() { scheduler()->update(1.0f / 60); }
};

TEST_F(LMThreadTest, WithoutCallbackTheWorkerRunsAndReleasesTheThread) {
    std::atomic<engine::Ref*> argument{nullptr};
    std::atomic<bool> onWorker{false};
    const auto engineThread = std::this_thread::get_id();
    size_t scheduled = scheduler()->scheduledCount();
    auto* thread = new CountedThread(engine::ObjectSelector(
                                         [&](engine::Ref* self) {
                                             onWorker = std::this_thread::get_id() != engineThread;
                                             argument = self;
                                         },
                                         "work"),
                                     {});
    engine::Ref* expected = thread;
    EXPECT_EQ(scheduler()->scheduledCount(), scheduled) << "no poll without a callback";
    ASSERT_EQ(thread->start(), 0);
    ASSERT_TRUE(eventually([] { return CountedThread::alive == 0; }));
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(argument, expected);
}

// Counts its own deaths.
struct Autoreleased : engine::Ref {
    ~Autoreleased() override { ++released; }
    static inline std::atomic<int> released{0};
};

TEST_F(LMThreadTest, WhatTheWorkAutoreleasesIsReleasedWhenItEnds) {
    using Counted = Autoreleased;
    Counted::released = 0;
    size_t enginePool = engine::AutoreleasePool::getInstance()->size();
    std::atomic<int> releasedDuringWork{-1};
    auto* thread = new CountedThread(engine::ObjectSelector(
                                         [&](engine::Ref*) {
                                             for (int i = 0; i < 3; ++i)
                                                 (new Counted)->autorelease();
                                             releasedDuringWork = Counted::released.load();
                                         },
                                         "work"),
                                     engine::ObjectSelector([](engine::Ref*) {}, "done"));
    ASSERT_EQ(thread->start(), 0);
    ASSERT_TRUE(eventually([&] { return thread->isDone(); }));
    EXPECT_EQ(releasedDuringWork, 0);
    EXPECT_EQ(Counted::released, 3) << "drained before the job reports done";
    EXPECT_EQ(engine::AutoreleasePool::getInstance()->size(), enginePool);
    frame();
}

TEST_F(LMThreadTest, CallbackRunsOnTheEngineThreadInTheFirstFrameAfterTheWork) {
    std::atomic<bool> gate{false};
    std::atomic<int> callbacks{0};
    std::thread::id callbackOn;
    size_t scheduled = scheduler()->scheduledCount();
    auto* thread = new CountedThread(engine::ObjectSelector(
                                         [&](engine::Ref*) {
                                             while (!gate)
                                                 std::this_thread::yield();
                                         },
                                         "work"),
                                     engine::ObjectSelector(
                                         [&](engine::Ref*) {
                                             ++callbacks;
                                             callbackOn = std::this_thread::get_id();
                                         },
                                         "done"));
    ASSERT_EQ(thread->start(), 0);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(callbacks, 0) << "the work is still running";

    gate = true;
    // The poll keeps the object alive, so reading its flag here is safe.
    ASSERT_TRUE(eventually([&] { return thread->isDone(); }));
    EXPECT_EQ(CountedThread::alive, 1);
    frame();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(callbackOn, std::this_thread::get_id());
    EXPECT_EQ(CountedThread::alive, 0);
    EXPECT_EQ(scheduler()->scheduledCount(), scheduled);
    frame();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(LMThreadTest, SelectorObjectsStayAliveUntilTheWorkIsOver) {
    std::atomic<bool> gate{false};
    std::thread::id destroyedOn;
    auto* probe = new Probe(gate, destroyedOn);
    auto* thread = new CountedThread(engine::selector(probe, &Probe::work), {});
    engine::Ref* expected = thread;
    ASSERT_EQ(thread->start(), 0);
    // The creator lets its temporary model go while the worker still needs it.
    probe->release();
    frame();
    EXPECT_EQ(destroyedOn, std::thread::id());
    EXPECT_EQ(probe->workedOn.load(), std::thread::id());

    gate = true;
    ASSERT_TRUE(eventually([&] { return probe->argument != nullptr; }));
    EXPECT_EQ(probe->argument.load(), expected);
    ASSERT_TRUE(eventually([&] {
        frame();
        return destroyedOn != std::thread::id();
    }));
    EXPECT_EQ(destroyedOn, std::this_thread::get_id()) << "released on the engine thread";
    EXPECT_EQ(CountedThread::alive, 0);
}

TEST_F(LMThreadTest, CallbackOfAnObjectGetsTheThread) {
    std::atomic<bool> gate{true};
    std::thread::id destroyedOn;
    auto* probe = new Probe(gate, destroyedOn);
    auto* thread = new CountedThread(engine::selector(probe, &Probe::work), engine::selector(probe, &Probe::finish));
    engine::Ref* expected = thread;
    ASSERT_EQ(thread->start(), 0);
    ASSERT_TRUE(eventually([&] {
        frame();
        return probe->finishedWith != nullptr;
    }));
    EXPECT_EQ(probe->finishedWith, expected);
    EXPECT_EQ(probe->argument.load(), expected);
    EXPECT_NE(probe->workedOn.load(), std::this_thread::get_id());
    probe->release();
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
}

TEST_F(LMThreadTest, ManyThreadsAtOnce) {
    std::atomic<int> worked{0};
    int finished = 0;
    for (int i = 0; i < 16; ++i) {
        engine::ObjectSelector done;
        if (i % 2) done = engine::ObjectSelector([&](engine::Ref*) { ++finished; }, "done");
        auto* thread = new CountedThread(engine::ObjectSelector([&](engine::Ref*) { ++worked; }, "work"), done);
        ASSERT_EQ(thread->start(), 0);
    }
    ASSERT_TRUE(eventually([&] {
        frame();
        return CountedThread::alive == 0;
    }));
    EXPECT_EQ(worked, 16);
    EXPECT_EQ(finished, 8);
}

// Sanitizers reserve more address space than the limit below leaves.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Bytes of address space the process maps now.
long mappedBytes() {
    long pages = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
    std::fclose(statm);
    return pages * sysconf(_SC_PAGESIZE);
}

// In a child whose address space has no room for a thread's stack, start() fails: the poll is gone and the
// thread object and the selector's object are released.
TEST_F(LMThreadTest, StartThatFailsLeavesNothingBehind) {
    if (kSanitized) GTEST_SKIP() << "needs an address-space limit";
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::atomic<bool> gate{true};
        std::thread::id destroyedOn;
        auto* probe = new Probe(gate, destroyedOn);
        size_t scheduled = scheduler()->scheduledCount();
        auto* thread =
            new CountedThread(engine::selector(probe, &Probe::work), engine::selector(probe, &Probe::finish));
        probe->release();
        // Room for a little heap, none for a new thread stack; then threads take every stack the C library
        // keeps for reuse (a fork hands it the stacks of the parent's threads) until one cannot start.
        struct rlimit limit;
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(mappedBytes() + (2 << 20));
        ::setrlimit(RLIMIT_AS, &limit);
        for (int i = 0; i < 1000; ++i) {
            pthread_t holder;
            if (pthread_create(
                    &holder, nullptr, [](void*) -> void* { return ::pause(), nullptr; }, nullptr) != 0)
                break;
        }
        int error = thread->start();
        int code = 0;
        if (error == 0)
            code = 1;
        else if (scheduler()->scheduledCount() != scheduled)
            code = 2;
        else if (CountedThread::alive != 0)
            code = 3;
        else if (destroyedOn == std::thread::id())
            code = 4;
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const char* what[] = {"", "the thread started", "the poll stayed", "the thread object stayed",
                          "the selector's object stayed"};
    EXPECT_EQ(WEXITSTATUS(status), 0) << what[WEXITSTATUS(status) < 5 ? WEXITSTATUS(status) : 0];
}

} // namespace

namespace {

// A hub-like model: a temporary whose worker body is one of its methods.
class WorkModel : public lorimat::LMBaseModel {
public:
    WorkModel(std::atomic<bool>& worked, std::atomic<bool>& destroyed) : worked_(worked), destroyed_(destroyed) {}
    ~WorkModel() override { destroyed_ = true; }
    void work(engine::Ref* /*thread*/) {
        while (!released)
            std::this_thread::yield();
        worked_ = !destroyed_;
    }
    std::atomic<bool> released{false};

private:
    std::atomic<bool>& worked_;
    std::atomic<bool>& destroyed_;
};

TEST_F(LMThreadTest, CreateThreadKeepsATemporaryModelUntilTheWorkIsOver) {
    std::atomic<bool> worked{false}, destroyed{false};
    auto* model = new WorkModel(worked, destroyed);
    ASSERT_EQ(model->createThread(engine::selector(model, &WorkModel::work)), 0);
    // The model was autoreleased by its constructor and nobody else keeps it.
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_FALSE(destroyed);
    model->released = true;
    ASSERT_TRUE(eventually([&] {
        if (!destroyed) frame();
        return destroyed.load();
    }));
    EXPECT_TRUE(worked) << "the body ran on a live model";
}

} // namespace
