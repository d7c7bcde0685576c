#include "core/mem/cHdl.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

// Each block starts with a header that holds the size it was given; the caller's bytes follow
// it. The C heap rounds a block up, and its own usable size would count that slack as data
// (only a sanitizer's allocator gives the exact size). The header is as long as the strictest
// alignment, so the caller's bytes keep the heap's alignment.
struct alignas(std::max_align_t) BlockHeader {
    Long size;
};
constexpr size_t kHeader = sizeof(BlockHeader);
static_assert(kHeader % alignof(std::max_align_t) == 0);

BlockHeader* HeaderOf(char* b) { return reinterpret_cast<BlockHeader*>(b - kHeader); }

// A block of size 0 keeps one byte past its header: its pointer then lies inside what the heap
// gave (as a leak checker wants to see it), never at its end.
size_t RawSize(Long n) { return kHeader + (n > 0 ? size_t(n) : 1); }

char* Opened(void* raw, Long n) {
    if (!raw) return nullptr;
    static_cast<BlockHeader*>(raw)->size = n;
    return static_cast<char*>(raw) + kHeader;
}

struct EmptyBlock {
    BlockHeader header{0};
    alignas(std::max_align_t) char byte[alignof(std::max_align_t)] = {};
};
static_assert(offsetof(EmptyBlock, byte) == kHeader);
EmptyBlock gEmpty;

}  // namespace

char* EMPTY_HDL() { return gEmpty.byte; }

char* NEW_HDL(Long n) {
    if (n < 0) n = 0;
    return Opened(std::malloc(RawSize(n)), n);
}

char* REALLOC_HDL(char* b, Long n) {
    if (!b) throw ULong(FOUR_CC("Mem0"));
    if (b == gEmpty.byte) return NEW_HDL(n);
    if (n < 0) n = 0;
    // On failure the block is left as it was, with its size.
    return Opened(std::realloc(HeaderOf(b), RawSize(n)), n);
}

Long HDL_SIZE(char* b) { return b ? HeaderOf(b)->size : 0; }

void DISP_HDL(char* b) {
    if (b && b != gEmpty.byte) std::free(HeaderOf(b));
}

char* DATA_TO_HDL(const char* data, Long offset, Long n) {
    char* b = NEW_HDL(n);
    if (b && n > 0) std::memcpy(b, data + offset, size_t(n));
    return b;
}

char* DATA_TO_XHDL(const char* data, Long offset, Long n, char* b) {
    if (!b) return nullptr;
    char* r = REALLOC_HDL(b, n);
    if (r && n > 0) std::memcpy(r, data + offset, size_t(n));
    return r;
}
