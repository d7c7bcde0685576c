#include "core/mem/cHdl.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Each block starts with a header that holds the size it was given; the caller's bytes follow
// it. The C heap rounds a block up, and its own usable size would count that slack as data
// (only a sanitizer's allocator gives the exact size). The header is as long as the strictest
// alignment, so the caller's bytes keep the heap's alignment.
struct alignas(std::max_align_t) BlockHeader {
    Long size;
    // The bytes the heap's block begins before the header (see NextLead).
    Long lead;
};
constexpr size_t kHeader = sizeof(BlockHeader);
static_assert(kHeader % alignof(std::max_align_t) == 0);

BlockHeader* HeaderOf(char* b) { return reinterpret_cast<BlockHeader*>(b - kHeader); }

// A block of size 0 keeps one byte past its header: its pointer then lies inside what the heap
// gave (as a leak checker wants to see it), never at its end.
size_t RawSize(Long n) { return kHeader + (n > 0 ? size_t(n) : 1); }

char* Opened(void* raw, Long n, size_t lead) {
    if (!raw) return nullptr;
    auto* header = reinterpret_cast<BlockHeader*>(static_cast<char*>(raw) + lead);
    header->size = n;
    header->lead = Long(lead);
    return reinterpret_cast<char*>(header) + kHeader;
}

void* RawOf(char* b) {
    BlockHeader* header = HeaderOf(b);
    return reinterpret_cast<char*>(header) - header->lead;
}

// The heap gives large blocks at the same place of a page, and a table's lines grow to a power
// of two: the same line of many large tables (a document's bar fields, read together for each
// bar) would fall in the same few cache sets and push each other out. Each large block begins a
// different number of cache lines into what the heap gave.
constexpr Long kLedBytes = 64 * 1024;
constexpr size_t kCacheLine = 64, kLeads = 64;

size_t NextLead() {
    static std::atomic<uint32_t> next{0};
    return size_t(next.fetch_add(1, std::memory_order_relaxed) % kLeads) * kCacheLine;
}

struct EmptyBlock {
    BlockHeader header{0, 0};
    alignas(std::max_align_t) char byte[alignof(std::max_align_t)] = {};
};
static_assert(offsetof(EmptyBlock, byte) == kHeader);
EmptyBlock gEmpty;

}  // namespace

char* EMPTY_HDL() { return gEmpty.byte; }

char* NEW_HDL(Long n) {
    if (n < 0) n = 0;
    const size_t lead = n >= kLedBytes ? NextLead() : 0;
    return Opened(std::malloc(lead + RawSize(n)), n, lead);
}

char* REALLOC_HDL(char* b, Long n) {
    if (!b) throw ULong(FOUR_CC("Mem0"));
    if (b == gEmpty.byte) return NEW_HDL(n);
    if (n < 0) n = 0;
    BlockHeader* header = HeaderOf(b);
    const size_t lead = size_t(header->lead);
    if (lead == 0 && n >= kLedBytes && header->size < kLedBytes) {
        // A block that grows large takes its lead once, moved as the heap would mostly move it.
        char* moved = NEW_HDL(n);
        if (!moved) return nullptr;
        const Long kept = header->size < n ? header->size : n;
        if (kept > 0) std::memcpy(moved, b, size_t(kept));
        std::free(header);
        return moved;
    }
    // On failure the block is left as it was, with its size.
    return Opened(std::realloc(reinterpret_cast<char*>(header) - lead, lead + RawSize(n)), n, lead);
}

Long HDL_SIZE(char* b) { return b ? HeaderOf(b)->size : 0; }

void DISP_HDL(char* b) {
    if (b && b != gEmpty.byte) std::free(RawOf(b));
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
