/*
 * Checks a Windows metafile record by record, then has libwmf's gd device render it as a PNG.
 * Validate walks the records and hands those before the terminator to CountsFit; a block that
 * passes gets a placeable header in front and goes to libwmf. The PNG arrives through Sink in
 * mOutput, which GetEmbeddedImage exposes and Draw paints. mFrame sets both the header's extent
 * and the pixel size, so it must be non-empty before either is called.
 */
#include "graphics/legacy/WMFParser.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <cstring>

#include "core/log/W_Bug.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/image/ImageCodec.h"

namespace {

// Built byte by byte, so host byte order and alignment do not matter: D7 CD reads as 0xCDD7. The
// caller checks the bounds.
ULong WMFParserLE16(const unsigned char* p) { return ULong(p[0] | (p[1] << 8)); }
ULong WMFParserLE32(const unsigned char* p) { return WMFParserLE16(p) | (WMFParserLE16(p + 2) << 16); }

// Records whose parameters hold counts that libwmf follows: the counts must fit the record.
bool CountsFit(ULong function, const unsigned char* params, ULong paramWords) {
    // An index outside the record yields a huge value and reads no memory.
    auto word = [&](ULong i) { return i < paramWords ? WMFParserLE16(params + 2 * i) : 0xFFFFFFFFul; };
    switch (function) {
    case 0x0324:  // polygon
    case 0x0325:  // polyline
        // One count word, then two words per point: 3 points need 1 + 6 = 7 words.
        return paramWords >= 1 && 1 + 2 * ULong(word(0)) <= paramWords;
    case 0x0538: {  // poly-polygon: count, the point counts, then the points
        if (paramWords < 1) return false;
        const ULong polys = word(0);
        // The point counts themselves must lie inside the record before they are summed. Two
        // polygons of 3 and 4 points need 1 + 2 + 14 = 17 words.
        if (1 + polys > paramWords) return false;
        ULong points = 0;
        for (ULong i = 0; i < polys; ++i) points += word(1 + i);
        return 1 + polys + 2 * points <= paramWords;
    }
    case 0x0521:  // text out: length, the text padded to words, then y and x
        // An odd length is rounded up to a whole word: 5 characters take 3 words, so 1 + 3 + 2 =
        // 6.
        return paramWords >= 1 && 1 + (ULong(word(0)) + 1) / 2 + 2 <= paramWords;
    case 0x0a32: {  // extended text out: y, x, length, options, [rectangle], text
        if (paramWords < 4) return false;
        const ULong options = word(3);
        // Either of these option bits means that a four-word rectangle stands before the text;
        // with 5 characters the record then needs 4 + 4 + 3 = 11 words.
        const ULong rect = (options & 0x0006) ? 4 : 0;
        return 4 + rect + (ULong(word(2)) + 1) / 2 <= paramWords;
    }
    case 0x0940:  // bitmap records: a 40-byte info header must lie inside the record
    case 0x0b41:
    case 0x0f43: {
        const ULong skip = function == 0x0940 ? 8 : (function == 0x0b41 ? 10 : 11);
        // skip counts the parameter words ahead of the info header, which takes 20 words itself.
        // The first two record kinds may come without a bitmap, so short ones pass; the third may
        // not.
        if (paramWords < skip + 20) return function == 0x0940 || function == 0x0b41;
        const unsigned char* info = params + 2 * skip;
        if (WMFParserLE32(info) != 40) return false;
        const long long w = int32_t(WMFParserLE32(info + 4)), h = int32_t(WMFParserLE32(info + 8));
        const ULong bits = WMFParserLE16(info + 14);
        if (w <= 0 || w > 30000 || h == 0 || h > 30000 || h < -30000 || bits == 0 || bits > 32) return false;
        // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, giving 32 bytes. Five
        // such rows need 40 + 160 = 200 bytes. A negative height counts by its magnitude, and
        // depths up to 8 bits add a full colour table, 1024 bytes at 8 bits.
        const long long rowBytes = ((w * bits + 31) / 32) * 4;
        const long long pixels = rowBytes * (h < 0 ? -h : h);
        const long long colours = bits <= 8 ? (1ll << bits) * 4 : 0;
        return 40 + colours + pixels <= 2ll * (long long)(paramWords - skip);
    }
    default:
        return true;
    }
}

}  // namespace

WMFParser::WMFParser(const unsigned char* metafile, ULong length) : mMetafile(metafile), mLength(length) {}

WMFParser::~WMFParser() = default;

// Reads six bytes, so the length must be checked beforehand, as Validate does. A block that
// already starts with a placeable header does not match, its first byte being 0xD7.
bool WMFParser::IsWMF(const unsigned char* p) {
    return p && p[0] < 2 && p[1] == 0 && p[2] == 9 && p[3] == 0 && p[4] == 0 && p[5] == 3;
}

// Called by gd, possibly several times for one image, so the bytes are appended.
int WMFParser::Sink(void* context, char* bytes, int length) {
    auto* parser = static_cast<WMFParser*>(context);
    if (parser && bytes && length > 0) parser->mOutput.insert(parser->mOutput.end(), bytes, bytes + length);
    return length;
}

// The 22 bytes are ten little-endian words and a checksum, the XOR of those ten. The key
// 0x9AC6CDD7 is stored low word first.
std::vector<unsigned char> WMFParser::PlaceableHeader(Int w, Int h) {
    const UInt words[10] = {0xCDD7, 0x9AC6, 0, 0, 0, UInt(w * 72), UInt(h * 72), 1440, 0, 0};
    std::vector<unsigned char> header;
    UInt checksum = 0;
    for (UInt word : words) {
        header.push_back((unsigned char)(word & 0xFF));
        header.push_back((unsigned char)(word >> 8));
        checksum ^= word;
    }
    header.push_back((unsigned char)(checksum & 0xFF));
    header.push_back((unsigned char)(checksum >> 8));
    return header;
}

// Succeeds only on reaching a record with function 0; what follows that record is not examined.
// reason may be null and is written only on refusal.
bool WMFParser::Validate(const unsigned char* m, ULong length, const Rect& frame, std::string* reason) {
    auto refuse = [&](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    const long long w = frame.right - frame.left, h = frame.bottom - frame.top;
    if (w < 1 || h < 1) return refuse("the frame is empty");
    if (w > ZOV::kMaxPictureSide || h > ZOV::kMaxPictureSide)
        return refuse("the frame is larger than 30000 x 30000");
    if (!m || length < ULong(kHeaderBytes)) return refuse("the block is shorter than the metafile header");
    if (!IsWMF(m)) return refuse("the header is not a metafile header");
    const ULong totalWords = WMFParserLE32(m + 6), maxRecord = WMFParserLE32(m + 12);
    // Sizes are in 16-bit words, and the header alone takes nine. The upper limit keeps totalWords
    // * 2 within length.
    if (totalWords < 9 || totalWords > length / 2)
        return refuse("the metafile size runs past the end of the block");
    const ULong end = totalWords * 2;
    ULong at = ULong(kHeaderBytes);
    while (true) {
        if (end - at < 6) return refuse("the metafile is truncated: a record runs past its end");
        const ULong words = WMFParserLE32(m + at), function = WMFParserLE16(m + at + 4);
        // A record's size and function fill three words; fewer would make words - 3 wrap below,
        // and zero would keep the loop in place. Halving the bytes left avoids overflow from
        // doubling words, and at never passes end.
        if (words < 3 || words > (end - at) / 2)
            return refuse("a record's size runs past the end of the metafile");
        if (words > maxRecord) return refuse("a record is larger than the header's largest record");
        if (function == 0) return true;
        if (!CountsFit(function, m + at + 6, words - 3)) return refuse("a record's counts run past its end");
        at += words * 2;
    }
}

// The returned bytes belong to mOutput and last until the next call or the parser's destruction.
// Null comes with length 0.
const unsigned char* WMFParser::GetEmbeddedImage(ULong& length) {
    length = 0;
    mOutput.clear();
    std::string reason;
    if (!Validate(mMetafile, mLength, mFrame, &reason)) {
        W_Bug(("WMFParser::GetEmbeddedImage: metafile refused: " + reason).c_str());
        return nullptr;
    }
    const Int w = Int(mFrame.right - mFrame.left), h = Int(mFrame.bottom - mFrame.top);
    std::vector<unsigned char> file = PlaceableHeader(w, h);
    // Copies only the size the header declares: with 400 words, 800 bytes follow the placeable
    // header and the rest of the block is dropped.
    file.insert(file.end(), mMetafile, mMetafile + WMFParserLE32(mMetafile + 6) * 2);

    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_gd_function;
    wmfAPI* api = nullptr;
    // Never any file output: only the gd device writing to our sink.
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL, &options) != wmf_E_None) {
        if (api) wmf_api_destroy(api);
        W_Bug("WMFParser::GetEmbeddedImage: the metafile renderer could not be created");
        return nullptr;
    }
    wmfD_Rect bbox;
    // The scan supplies the bounding box that the gd device and wmf_play need, so it must come
    // before both.
    bool ok = wmf_mem_open(api, file.data(), long(file.size())) == wmf_E_None &&
              wmf_scan(api, 0, &bbox) == wmf_E_None;
    if (ok) {
        wmf_gd_t* gd = WMF_GD_GetData(api);
        gd->type = wmf_gd_png;
        gd->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
        gd->sink.context = this;
        gd->sink.function = &WMFParser::Sink;
        gd->width = unsigned(w);
        gd->height = unsigned(h);
        gd->bbox = bbox;
        ok = wmf_play(api, 0, &bbox) == wmf_E_None;
    }
    // Destroyed before the result is tested, so success and failure both release it; the PNG
    // survives in mOutput.
    wmf_api_destroy(api);
    if (!ok || mOutput.empty()) {
        W_Bug("WMFParser::GetEmbeddedImage: the metafile could not be rendered");
        mOutput.clear();
        return nullptr;
    }
    length = ULong(mOutput.size());
    return mOutput.data();
}

void WMFParser::Draw(const ZOV::DrawingContext& ctx, const Rect& destination) {
    ULong length = 0;
    const unsigned char* png = GetEmbeddedImage(length);
    // GetEmbeddedImage has already logged the reason, so a failure just draws nothing.
    if (!png || length == 0) return;
    ctx.drawLegacyImageInRectangle(reinterpret_cast<const char*>(png), length, ZOV::Rectangle(destination));
}
