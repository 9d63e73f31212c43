#pragma once

#include <cstddef>

namespace engine {

/// Size-class pool behind Action's operator new and delete. Blocks of up to kMaxBlock bytes are cut from large
/// chunks in the order they are asked for, so the actions made together (a sequence and its parts) sit together,
/// and a freed block goes onto a free list of its size. Each thread has its own lists, so no call takes a lock
/// except a new chunk; a block may be freed on another thread than the one that made it. A thread that ends
/// hands its free blocks to whichever thread next runs out. Chunks are kept for the life of the process.
/// Under AddressSanitizer every block is a plain operator new/delete, so misuse is still caught.
class ActionPool {
public:
    static constexpr size_t kGranule = 16;
    static constexpr size_t kMaxBlock = 256;

    /// Never null; larger sizes go to the global operator new.
    static void* allocate(size_t size);
    /// `size` must be the size the block was allocated with.
    static void deallocate(void* block, size_t size);
    /// False when every block is a plain operator new/delete (sanitizer builds).
    static bool enabled();
    /// Free blocks on the calling thread's lists, of the class that holds `size` bytes (for tests).
    static size_t freeBlocks(size_t size);
};

} // namespace engine
