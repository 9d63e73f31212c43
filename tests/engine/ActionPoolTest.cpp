#include "engine/actions/ActionPool.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

using engine::ActionPool;

// Blocks of every size are aligned, never overlap, and a freed pool block is the next one of its size.
TEST(ActionPool, BlocksAreDisjointAlignedAndReused) {
    const size_t sizes[] = {1, 16, 17, 48, 100, 255, 256, 257, 1000};
    for (size_t size : sizes) {
        SCOPED_TRACE(size);
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 64; ++i) {
            auto* block = static_cast<unsigned char*>(ActionPool::allocate(size));
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
            std::memset(block, i, size);
            blocks.push_back(block);
        }
        for (int i = 0; i < 64; ++i)
            EXPECT_TRUE(std::all_of(blocks[i], blocks[i] + size, [i](unsigned char b) { return b == i; }))
                << "block " << i << " was overwritten";
        for (unsigned char* block : blocks)
            ActionPool::deallocate(block, size);
        if (!ActionPool::enabled() || size > ActionPool::kMaxBlock) continue;
        EXPECT_GE(ActionPool::freeBlocks(size), 64u);
        std::set<unsigned char*> freed(blocks.begin(), blocks.end());
        std::vector<void*> again;
        for (int i = 0; i < 64; ++i)
            again.push_back(ActionPool::allocate(size));
        for (void* block : again) {
            EXPECT_EQ(freed.count(static_cast<unsigned char*>(block)), 1u);
            ActionPool::deallocate(block, size);
        }
    }
}

// Actions made on one thread are freed on another, both ways at once; a thread that ends hands its free blocks to
// the thread that next runs out of its size.
TEST(ActionPool, BlocksMoveBetweenThreads) {
    constexpr int kCount = 2000;
    std::vector<engine::Action*> fromWorker;
    std::vector<engine::Action*> fromMain;
    for (int i = 0; i < kCount; ++i) {
        fromMain.push_back(engine::MoveBy::create(1, engine::Point(1, 0)));
        fromMain.back()->retain();
    }
    engine::AutoreleasePool::getInstance()->drain();
    std::thread worker([&] {
        for (int i = 0; i < kCount; ++i) {
            fromWorker.push_back(engine::RotateBy::create(1, 10));
            fromWorker.back()->retain();
            fromMain[static_cast<size_t>(i)]->release();
        }
        engine::AutoreleasePool::getInstance()->drain();
    });
    for (int i = 0; i < kCount; ++i)
        engine::ScaleTo::create(1, 2);
    worker.join();
    for (engine::Action* action : fromWorker) {
        EXPECT_EQ(action->getReferenceCount(), 1u);
        action->release();
    }
    engine::AutoreleasePool::getInstance()->drain();

    if (!ActionPool::enabled()) return;
    // A size no action has: empty the calling thread's list first, so the next block must come from elsewhere.
    constexpr size_t kSize = 232;
    std::vector<void*> own;
    for (size_t n = ActionPool::freeBlocks(kSize); n > 0; --n)
        own.push_back(ActionPool::allocate(kSize));
    std::vector<void*> handed;
    for (int i = 0; i < 32; ++i)
        handed.push_back(ActionPool::allocate(kSize));
    std::thread([&] {
        for (void* block : handed)
            ActionPool::deallocate(block, kSize);
    }).join();
    EXPECT_EQ(ActionPool::freeBlocks(kSize), 0u);
    std::set<void*> expected(handed.begin(), handed.end());
    for (int i = 0; i < 32; ++i) {
        void* block = ActionPool::allocate(kSize);
        EXPECT_EQ(expected.count(block), 1u) << "block " << i << " is not one the ended thread freed";
        own.push_back(block);
    }
    for (void* block : own)
        ActionPool::deallocate(block, kSize);
}

} // namespace
