// Memory for the small things that a frame makes and drops by the hundred: task frames, tasks, tweens and the
// callbacks too large to keep in place. Each block is kept, once given back, for the next of its size.
#pragma once

#include <cstddef>

namespace wk::detail {

void* TakeBlock(std::size_t size);
void GiveBlock(void* block, std::size_t size) noexcept;

// For a class whose objects come and go all through play.
struct Pooled {
    static void* operator new(std::size_t size) { return TakeBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GiveBlock(block, size); }
};

// For `std::allocate_shared`, when a shared state is made for every call.
template <class T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { GiveBlock(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace wk::detail
