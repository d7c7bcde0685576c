#include "core/mem/ObjPool.h"

#include <cstdint>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeep = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeep = false;
#else
constexpr bool kKeep = true;
#endif
#else
constexpr bool kKeep = true;
#endif

// Classes 16 bytes apart up to 1 KiB; each keeps at most 256 KiB of freed blocks, so that a
// thread holds back little more than one document's objects.
constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kStep;
constexpr std::size_t kKeptBytes = 256 * 1024;

struct Block {
    Block* next;
};

// Plain data, so that it stays usable while the thread's last destructors run (a static object
// destroyed after the thread's drain frees straight to the heap).
struct Pools {
    Block* head[kClasses];
    std::uint32_t count[kClasses];
    bool draining;
    bool drained;
};
thread_local Pools tPools{};

constexpr std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kStep; }
constexpr std::size_t ClassBytes(std::size_t c) { return (c + 1) * kStep; }
constexpr std::uint32_t MostOf(std::size_t c) { return std::uint32_t(kKeptBytes / ClassBytes(c)); }

// Gives the kept blocks back to the heap when the thread ends.
struct Drain {
    ~Drain() {
        Pools& p = tPools;
        p.drained = true;
        for (std::size_t c = 0; c < kClasses; ++c) {
            while (Block* b = p.head[c]) {
                p.head[c] = b->next;
                ::operator delete(b);
            }
            p.count[c] = 0;
        }
    }
};

void WatchThreadEnd(Pools& p) {
    static thread_local Drain drain;
    (void)drain;
    p.draining = true;
}

}  // namespace

namespace ObjPool {

void* Allocate(std::size_t bytes) {
    if (!kKeep || bytes > kLargest) return ::operator new(bytes);
    const std::size_t c = ClassOf(bytes);
    Pools& p = tPools;
    if (Block* b = p.head[c]) {
        p.head[c] = b->next;
        --p.count[c];
        return b;
    }
    // Every block of a class has the class's size, whichever object of it is freed into it.
    return ::operator new(ClassBytes(c));
}

void Free(void* ptr, std::size_t bytes) {
    if (!ptr) return;
    if (!kKeep || bytes > kLargest) {
        ::operator delete(ptr);
        return;
    }
    const std::size_t c = ClassOf(bytes);
    Pools& p = tPools;
    if (p.drained || p.count[c] >= MostOf(c)) {
        ::operator delete(ptr);
        return;
    }
    if (!p.draining) WatchThreadEnd(p);
    Block* b = static_cast<Block*>(ptr);
    b->next = p.head[c];
    p.head[c] = b;
    ++p.count[c];
}

std::size_t Kept(std::size_t bytes) {
    if (!kKeep || bytes > kLargest) return 0;
    return tPools.count[ClassOf(bytes)];
}

std::size_t MostKept(std::size_t bytes) {
    if (!kKeep || bytes > kLargest) return 0;
    return MostOf(ClassOf(bytes));
}

}  // namespace ObjPool
