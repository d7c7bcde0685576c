/*
 * Converts the two scrap heads between their structs and fixed byte layouts, one field at a time,
 * so padding in the structs never reaches the clipboard. Writers clear the whole head and then
 * fill in the known fields; readers check the size first and take the same offsets back. The copy
 * writes a head before its items and patches the counts in afterwards.
 */
#include "views/schedule/clip/ScrapHeads.h"

#include <cstring>

#include "document/cVPlnDB.h"

namespace {

// Native order: the writer's, which is the order the paste reads (machine type 2, no swap).
template <class T>
void ScrapHeads_Put(char* out, Long offset, T v) {
    // The type T sets how many bytes are written. Copying bytes also allows offsets that are not
    // aligned for the type, such as the Long at 10.
    std::memcpy(out + offset, &v, sizeof v);
}
template <class T>
T ScrapHeads_Get(const char* data, Long offset) {
    T v;
    std::memcpy(&v, data + offset, sizeof v);
    return v;
}

}  // namespace

void VPTIScrap_Write(const rVPTIScrap& head, char* out) {
    // Bytes 14 to 27 have no field below, so only this clearing gives them a defined value.
    std::memset(out, 0, rVPTIScrap::kSize);
    ScrapHeads_Put<Long>(out, 0, head.zero);
    ScrapHeads_Put<Long>(out, 4, head.version);
    ScrapHeads_Put<Char>(out, 8, head.machineType);
    ScrapHeads_Put<Char>(out, 9, head.pad);
    ScrapHeads_Put<Long>(out, 10, head.dayNumber);
    // The four sides are 2 bytes each, at 28, 30, 32 and 34, and end where the kind starts at 36.
    ScrapHeads_Put<Int>(out, rVPTIScrap::kRectOffset, head.rect.top);
    ScrapHeads_Put<Int>(out, rVPTIScrap::kRectOffset + 2, head.rect.left);
    ScrapHeads_Put<Int>(out, rVPTIScrap::kRectOffset + 4, head.rect.bottom);
    ScrapHeads_Put<Int>(out, rVPTIScrap::kRectOffset + 6, head.rect.right);
    ScrapHeads_Put<Int>(out, rVPTIScrap::kKindOffset, head.kind);
    ScrapHeads_Put<Int>(out, rVPTIScrap::kBarCountOffset, head.bars);
    ScrapHeads_Put<Int>(out, rVPTIScrap::kOtherCountOffset, head.others);
}

void VPTRScrap_Write(const rVPTRScrap& head, char* out) {
    std::memset(out, 0, rVPTRScrap::kSize);
    ScrapHeads_Put<Long>(out, 0, head.zero);
    ScrapHeads_Put<Long>(out, 4, head.version);
    ScrapHeads_Put<Int>(out, rVPTRScrap::kCountOffset, head.count);
}

bool VPTIScrap_Read(const char* data, Long size, rVPTIScrap& head) {
    // A short or null block is refused before any field is read, so head keeps the values it had.
    if (!data || size < rVPTIScrap::kSize) return false;
    head.zero = ScrapHeads_Get<Long>(data, 0);
    head.version = ScrapHeads_Get<Long>(data, 4);
    head.machineType = ScrapHeads_Get<Char>(data, 8);
    head.pad = ScrapHeads_Get<Char>(data, 9);
    head.dayNumber = ScrapHeads_Get<Long>(data, 10);
    head.rect.top = ScrapHeads_Get<Int>(data, rVPTIScrap::kRectOffset);
    head.rect.left = ScrapHeads_Get<Int>(data, rVPTIScrap::kRectOffset + 2);
    head.rect.bottom = ScrapHeads_Get<Int>(data, rVPTIScrap::kRectOffset + 4);
    head.rect.right = ScrapHeads_Get<Int>(data, rVPTIScrap::kRectOffset + 6);
    head.kind = ScrapHeads_Get<Int>(data, rVPTIScrap::kKindOffset);
    head.bars = ScrapHeads_Get<Int>(data, rVPTIScrap::kBarCountOffset);
    head.others = ScrapHeads_Get<Int>(data, rVPTIScrap::kOtherCountOffset);
    return true;
}

bool VPTRScrap_Read(const char* data, Long size, rVPTRScrap& head) {
    if (!data || size < rVPTRScrap::kSize) return false;
    head.zero = ScrapHeads_Get<Long>(data, 0);
    head.version = ScrapHeads_Get<Long>(data, 4);
    head.count = ScrapHeads_Get<Int>(data, rVPTRScrap::kCountOffset);
    return true;
}

// Overwrites only the two bytes at offset; the caller must make sure that they lie inside the
// buffer.
void ScrapHeads_Put_Count(char* data, Long offset, Int count) { ScrapHeads_Put<Int>(data, offset, count); }

bool ScrapHeads_Is_ItemFile(UInt file) {
    return file == kBarsFile || file == kTextBlocksFile || file == kPicturesFile;
}
