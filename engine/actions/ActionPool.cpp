#include "engine/actions/ActionPool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define LM_ACTION_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LM_ACTION_POOL 0
#endif
#endif
#ifndef LM_ACTION_POOL
#define LM_ACTION_POOL 1
#endif

namespace engine {

namespace {

constexpr size_t kClasses = ActionPool::kMaxBlock / ActionPool::kGranule;
constexpr size_t kChunkBytes = 256 * 1024;
constexpr std::align_val_t kChunkAlignment{64};

struct FreeBlock {
    FreeBlock* next;
};

// Blocks of more than two granules are whole cache lines, aligned to one, so an object touches no more lines
// than its size needs.
constexpr size_t kLine = 64;
size_t classOf(size_t size) {
    if (size > 2 * ActionPool::kGranule) size = (size + kLine - 1) / kLine * kLine;
    return size == 0 ? 0 : (size - 1) / ActionPool::kGranule;
}

// What every thread starts with: all zero, so reaching it needs no initialisation check.
struct ThreadLists {
    FreeBlock* heads[kClasses];
    char* bump;
    char* bumpEnd;
};
thread_local ThreadLists lists;

// Chunks (kept reachable for the life of the process) and the free blocks of threads that ended.
struct Shared {
    std::mutex mutex;
    std::vector<void*> chunks;
    FreeBlock* orphans[kClasses] = {};
    std::atomic<bool> hasOrphans{false};
};
Shared& shared() {
    static Shared* const instance = new Shared;
    return *instance;
}

// Built on a thread's first new chunk; when the thread ends it hands the thread's free blocks over.
struct Handover {
    bool armed = false;
    ~Handover() {
        if (!armed) return;
        Shared& s = shared();
        std::lock_guard<std::mutex> lock(s.mutex);
        bool any = false;
        for (size_t c = 0; c < kClasses; ++c) {
            FreeBlock* head = lists.heads[c];
            if (!head) continue;
            FreeBlock* tail = head;
            while (tail->next)
                tail = tail->next;
            tail->next = s.orphans[c];
            s.orphans[c] = head;
            lists.heads[c] = nullptr;
            any = true;
        }
        if (any) s.hasOrphans.store(true, std::memory_order_release);
    }
};
thread_local Handover handover;

bool adoptOrphans(size_t c) {
    Shared& s = shared();
    if (!s.hasOrphans.load(std::memory_order_acquire)) return false;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.orphans[c]) return false;
    lists.heads[c] = s.orphans[c];
    s.orphans[c] = nullptr;
    bool left = false;
    for (FreeBlock* head : s.orphans)
        left = left || head;
    s.hasOrphans.store(left, std::memory_order_release);
    return true;
}

void* refill(size_t c) {
    if (adoptOrphans(c)) {
        FreeBlock* block = lists.heads[c];
        lists.heads[c] = block->next;
        return block;
    }
    const size_t bytes = (c + 1) * ActionPool::kGranule;
    if (bytes >= kLine) {
        // Chunks start on a line; align the cut within it.
        auto offset = reinterpret_cast<uintptr_t>(lists.bump) % kLine;
        if (offset != 0 && lists.bump) lists.bump = std::min(lists.bumpEnd, lists.bump + (kLine - offset));
    }
    if (static_cast<size_t>(lists.bumpEnd - lists.bump) < bytes) {
        // The rest of the old chunk is too small for this class; it stays unused.
        void* chunk = ::operator new(kChunkBytes, kChunkAlignment);
        {
            Shared& s = shared();
            std::lock_guard<std::mutex> lock(s.mutex);
            s.chunks.push_back(chunk);
        }
        handover.armed = true;
        lists.bump = static_cast<char*>(chunk);
        lists.bumpEnd = lists.bump + kChunkBytes;
    }
    void* block = lists.bump;
    lists.bump += bytes;
    return block;
}

} // namespace

void* ActionPool::allocate(size_t size) {
    if (!LM_ACTION_POOL || size > kMaxBlock) return ::operator new(size);
    const size_t c = classOf(size);
    FreeBlock* block = lists.heads[c];
    if (!block) return refill(c);
    lists.heads[c] = block->next;
    return block;
}

void ActionPool::deallocate(void* block, size_t size) {
    if (!block) return;
    if (!LM_ACTION_POOL || size > kMaxBlock) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    const size_t c = classOf(size);
    // A thread that only frees must hand its blocks over too.
    if (!lists.heads[c]) handover.armed = true;
    free->next = lists.heads[c];
    lists.heads[c] = free;
}

bool ActionPool::enabled() {
    return LM_ACTION_POOL != 0;
}

size_t ActionPool::freeBlocks(size_t size) {
    if (!LM_ACTION_POOL || size > kMaxBlock) return 0;
    size_t count = 0;
    for (FreeBlock* block = lists.heads[classOf(size)]; block; block = block->next)
        ++count;
    return count;
}

} // namespace engine
