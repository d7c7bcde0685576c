#include "document/links/cPredTblFld.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/table/CompareData.h"
#include "core/table/cIB.h"
#include "database/field/cVarFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/detail/RecordWalk.h"
#include "engine/links/rLink.h"

namespace {

// The bar fields that hold the predecessor and successor lines.
constexpr UInt kPredTblFldBarPredTblFld = 57;
constexpr UInt kPredTblFldBarSuccTblFld = 58;

// Streams of this format or older stored no lag-calendar codes worth keeping.
constexpr Long kLastFormatWithoutLagCalendars = 138;

// The lines are still in the writer's byte order while the field is read (the document converts
// them after its whole section is read), so values are read and written in that order.
Long GetLong(const char* p, bool swapped) {
    unsigned char b[4];
    std::memcpy(b, p, 4);
    if (swapped) std::swap(b[0], b[3]), std::swap(b[1], b[2]);
    Long v;
    std::memcpy(&v, b, 4);
    return v;
}

void PutLong(char* p, Long v, bool swapped) {
    unsigned char b[4];
    std::memcpy(b, &v, 4);
    if (swapped) std::swap(b[0], b[3]), std::swap(b[1], b[2]);
    std::memcpy(p, b, 4);
}

UInt GetUInt(const char* p, bool swapped) {
    unsigned char b[2];
    std::memcpy(b, p, 2);
    if (swapped) std::swap(b[0], b[1]);
    UInt v;
    std::memcpy(&v, b, 2);
    return v;
}

}  // namespace

Int cLinkTblFld::FieldDataType() const { return DTyp_Text; }

bool cLinkTblFld::Fld_Equal_Values(UInt, const rValue& a, const rValue& b, bool exact) {
    return EQUAL_DATA(DTyp_Text, a.bytes(), a.data ? a.size : 0, b.bytes(), b.data ? b.size : 0, exact);
}

Int cLinkTblFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    LinkTblFld_Forget_Named_Bars();
    Int err = cTableFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if (!mValBlks) {
        // No lines: none names a bar.
        mNamedKnown = true;
        return err;
    }
    LinkTblFld_Repair_Lines(stream->HasToSwapBytes(),
                            stream->RWBf_FormatNum() <= kLastFormatWithoutLagCalendars);
    return stream->RWBf_Last_Err();
}

namespace {

template <bool kSwapped>
UInt LineUInt(const char* p) {
    UInt v;
    std::memcpy(&v, p, 2);
    if constexpr (kSwapped) v = UInt((v >> 8) | (v << 8));
    return v;
}

template <bool kSwapped>
Long LineLong(const char* p) {
    if constexpr (kSwapped) return GetLong(p, true);
    Long v;
    std::memcpy(&v, p, 4);
    return v;
}

struct rRepairLayout {
    Long size, fileAt, barAt, lagAt, codeAt;
    bool resetCodes;
};

// The two layouts of the document's link fields, known when compiled so that a scan reads each
// line at fixed offsets: predecessor lines (file, bar, link) and successor lines (bar, link).
struct rPredRepairLayout {
    static constexpr Long size = 18, fileAt = 0, barAt = 2, lagAt = 6, codeAt = 10;
};
struct rSuccRepairLayout {
    static constexpr Long size = 16, fileAt = -1, barAt = 0, lagAt = 4, codeAt = 8;
};

// The bars that the lines name, learnt while they are looked at: a byte a bar id, set by a
// store alone (a bit a bar would need a read and a write of its word for every line), and one
// byte more that lines to other files mark instead, so that no test picks the place. Turned
// into the bits a link field keeps by NamedBits.
constexpr size_t kNamedBytes = size_t(cLinkTblFld::kLinkTblFld_NamedWords) * 64;
constexpr size_t kNamedNoBar = kNamedBytes;

// The bytes are the thread's own, kept from one field to the next and cleared up to top when
// done with, so that a field's read neither makes nor clears all 64 KiB of them (a second set
// while one is in use has bytes of its own).
struct rNamed {
    rNamed() : own(Kept().free), bytes(own ? Kept().bytes : mine) {
        if (own)
            Kept().free = false;
        else
            mine.assign(kNamedBytes + 1, 0);
    }
    // Learns only the lowest and the highest bar named: lines that need no repair stay as read,
    // so which bars they name can be learnt from them later, if ever asked.
    struct RangeOnly {};
    explicit rNamed(RangeOnly) : rangeOnly(true), own(false), bytes(mine) {}
    rNamed(const rNamed&) = delete;
    rNamed& operator=(const rNamed&) = delete;
    ~rNamed() {
        if (!own) return;
        std::memset(bytes.data(), 0, (size_t(top >> 6) + 1) * 64);
        bytes[kNamedNoBar] = 0;
        Kept().free = true;
    }
    void Mark(UInt bar) {
        if (rangeOnly) {
            lowest = std::min(lowest, bar);
            highest = std::max(highest, bar);
            return;
        }
        bytes[bar] = 1;
        top = std::max(top, bar);
    }

    const bool rangeOnly = false;
    // With rangeOnly, the bars named lie from lowest to highest (none when lowest > highest).
    UInt lowest = UInt(0xFFFF), highest = 0;

private:
    struct Shared {
        std::vector<uint8_t> bytes = std::vector<uint8_t>(kNamedBytes + 1, 0);
        bool free = true;
    };
    static Shared& Kept() {
        static thread_local Shared kept;
        return kept;
    }
    const bool own;
    std::vector<uint8_t> mine;

public:
    std::vector<uint8_t>& bytes;
    // No id above it is marked: the bytes turned into bits end there (one too high costs time only).
    UInt top = 0;
};

std::vector<uint64_t> NamedBits(const rNamed& named) {
    std::vector<uint64_t> bits(size_t(cLinkTblFld::kLinkTblFld_NamedWords), 0);
    for (size_t w = 0; w <= size_t(named.top >> 6); ++w) {
        const uint8_t* const b = named.bytes.data() + w * 64;
#if defined(__SSE2__)
        uint64_t word = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16 * k));
            const int zero = _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128()));
            word |= uint64_t(~zero & 0xFFFF) << (16 * k);
        }
#else
        uint64_t word = 0;
        for (int k = 0; k < 64; ++k) word |= uint64_t(b[k] != 0) << k;
#endif
        bits[w] = word;
    }
    return bits;
}

#if defined(__SSE2__)
// The most lines of a run that WholeRunIsClean takes; a run of more is looked at line by line.
constexpr Long kWholeRunLines = 4096;

// Whether the run of records first to last surely needs no repair, for NextToRepair; false
// where one may, or where a record holds part of a line (the run is then looked at line by line,
// which finds the record). Lines in the reader's byte order only. Marks in named the bar that
// each line to a bar names. Eight lines are tested at a time in 16-bit lanes: the first 16
// bytes of each line, which hold the file, the bar and the lag, turned so that one vector holds
// the eight files, one the eight bars and one the eight high halves of the lags. The record each
// line belongs to is the last one that starts at it or before (an empty record starts where the
// next does), carried along the lanes, so that no record's end is a branch; a lag is NilL only
// where its high half is, which no real lag has.
template <bool kFiled, class L, bool kMarks>
bool WholeRunIsClean(const cIB::View& view, Long record, Long last, rNamed& named) {
    constexpr Long kSize = L::size;
    static_assert(kSize >= 16 && (L::barAt == 0 || L::barAt == 2) && (!kFiled || L::fileAt == 0) &&
                  (L::lagAt == 4 || L::lagAt == 6));
    const Long* const ends = view.ends;
    const Long base = ends[record - 1];
    const Long lines = (ends[last] - base) / kSize;
    if (lines > kWholeRunLines) return false;
    // The last record that starts at each line, 0 at a line that starts none, as a signed
    // 16-bit lane holds it (ids less 32,768), so that the lanes can take the greater of two.
    const __m128i low = _mm_set1_epi16(int16_t(-32768));
    alignas(16) uint16_t starts[kWholeRunLines + 8];
    for (Long at = 0; at < lines + 1; at += 8) _mm_store_si128(reinterpret_cast<__m128i*>(starts + at), low);
    starts[0] = uint16_t(record ^ 0x8000);
    uint32_t partial = 0;
    Long r = record;
    // Four ends at a time: the line each ends at, and whether any ends inside a line. A line
    // of 18 bytes is found through single floats, exact for these offsets (below 2^24): the
    // quotient rounded is the line when the offset is a whole number of lines, and any other
    // offset differs from that line's start (its line index stays within starts).
    {
        const __m128i baseLanes = _mm_set1_epi32(base);
        __m128i off = _mm_setzero_si128();
        __m128i next = _mm_set_epi32(int32_t(r + 4), int32_t(r + 3), int32_t(r + 2), int32_t(r + 1));
        const __m128i four = _mm_set1_epi32(4), flip = _mm_set1_epi32(0x8000);
        for (; r + 3 <= last; r += 4) {
            const __m128i at =
                _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ends + r)), baseLanes);
            __m128i line;
            if constexpr (kSize == 16) {
                line = _mm_srli_epi32(at, 4);
                off = _mm_or_si128(off, _mm_and_si128(at, _mm_set1_epi32(15)));
            } else {
                const __m128 atF = _mm_cvtepi32_ps(at);
                line = _mm_cvtps_epi32(_mm_mul_ps(atF, _mm_set1_ps(1.0f / float(kSize))));
                const __m128 back = _mm_mul_ps(_mm_cvtepi32_ps(line), _mm_set1_ps(float(kSize)));
                off = _mm_or_si128(off, _mm_castps_si128(_mm_cmpneq_ps(back, atF)));
            }
            // Where record r ends, r + 1 starts; an empty record's mark is overwritten by the next.
            const __m128i mark = _mm_xor_si128(next, flip);
            starts[_mm_extract_epi16(line, 0)] = uint16_t(_mm_extract_epi16(mark, 0));
            starts[_mm_extract_epi16(line, 2)] = uint16_t(_mm_extract_epi16(mark, 2));
            starts[_mm_extract_epi16(line, 4)] = uint16_t(_mm_extract_epi16(mark, 4));
            starts[_mm_extract_epi16(line, 6)] = uint16_t(_mm_extract_epi16(mark, 6));
            next = _mm_add_epi32(next, four);
        }
        partial = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi32(off, _mm_setzero_si128())) ^ 0xFFFF);
    }
    for (; r <= last; ++r) {
        const uint32_t at = uint32_t(ends[r] - base), line = at / uint32_t(kSize);
        partial |= at - line * uint32_t(kSize);
        starts[line] = uint16_t((r + 1) ^ 0x8000);
    }
    if (partial != 0) return false;
    const char* const p = view.bytes + base;
    const __m128i nilHigh = _mm_set1_epi16(int16_t(uint32_t(NilL) >> 16));
    const __m128i barsFile = _mm_set1_epi16(int16_t(kBarsFile));
    __m128i hits = _mm_setzero_si128(), carried = low;
    uint8_t* const marks = named.bytes.data();
    auto mark = [&](const char* line) {
        const UInt other = LineUInt<false>(line + L::barAt);
        if constexpr (kFiled)
            marks[LineUInt<false>(line + L::fileAt) == kBarsFile ? size_t(other) : kNamedNoBar] = 1;
        else
            marks[other] = 1;
    };
    // The highest bar named, with the bars of lines to other files, as signed lanes; without
    // marks, the lowest and the highest of the lines to bars only.
    __m128i highest = low, lowest = _mm_set1_epi16(int16_t(0x7FFF));
    Long line = 0;
    for (; line + 8 <= lines; line += 8) {
        const char* const at = p + line * kSize;
        __m128i v[8];
        for (int k = 0; k < 8; ++k) {
            v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + k * kSize));
            if constexpr (kMarks) mark(at + k * kSize);
        }
        // Lanes 0 to 3 of the eight lines, then lanes 4 to 7, two lines to a vector.
        const __m128i a01 = _mm_unpacklo_epi16(v[0], v[1]), a23 = _mm_unpacklo_epi16(v[2], v[3]);
        const __m128i a45 = _mm_unpacklo_epi16(v[4], v[5]), a67 = _mm_unpacklo_epi16(v[6], v[7]);
        const __m128i b0 = _mm_unpacklo_epi32(a01, a23), b1 = _mm_unpacklo_epi32(a45, a67);
        const __m128i lane0 = _mm_unpacklo_epi64(b0, b1), lane1 = _mm_unpackhi_epi64(b0, b1);
        __m128i lagHigh;
        if constexpr (L::lagAt == 4) {
            const __m128i c0 = _mm_unpackhi_epi32(a01, a23), c1 = _mm_unpackhi_epi32(a45, a67);
            lagHigh = _mm_unpackhi_epi64(c0, c1);
        } else {
            const __m128i h01 = _mm_unpackhi_epi16(v[0], v[1]), h23 = _mm_unpackhi_epi16(v[2], v[3]);
            const __m128i h45 = _mm_unpackhi_epi16(v[4], v[5]), h67 = _mm_unpackhi_epi16(v[6], v[7]);
            lagHigh = _mm_unpacklo_epi64(_mm_unpacklo_epi32(h01, h23), _mm_unpacklo_epi32(h45, h67));
        }
        const __m128i bars = L::barAt == 0 ? lane0 : lane1;
        // The record of each line: the greatest mark at it or before, on from the lines before
        // (the lanes a shift empties get the lowest value).
        __m128i own = _mm_load_si128(reinterpret_cast<const __m128i*>(starts + line));
        own = _mm_max_epi16(own, _mm_or_si128(_mm_slli_si128(own, 2), _mm_srli_si128(low, 14)));
        own = _mm_max_epi16(own, _mm_or_si128(_mm_slli_si128(own, 4), _mm_srli_si128(low, 12)));
        own = _mm_max_epi16(own, _mm_or_si128(_mm_slli_si128(own, 8), _mm_srli_si128(low, 8)));
        own = _mm_max_epi16(own, carried);
        const __m128i top = _mm_shufflehi_epi16(own, 0xFF);
        carried = _mm_unpackhi_epi64(top, top);
        const __m128i signedBars = _mm_xor_si128(bars, low);
        __m128i self = _mm_cmpeq_epi16(signedBars, own);
        if constexpr (kFiled) self = _mm_and_si128(self, _mm_cmpeq_epi16(lane0, barsFile));
        if constexpr (kMarks) {
            highest = _mm_max_epi16(highest, signedBars);
        } else if constexpr (kFiled) {
            const __m128i toBar = _mm_cmpeq_epi16(lane0, barsFile);
            highest = _mm_max_epi16(
                highest, _mm_or_si128(_mm_and_si128(toBar, signedBars), _mm_andnot_si128(toBar, low)));
            lowest =
                _mm_min_epi16(lowest, _mm_or_si128(_mm_and_si128(toBar, signedBars),
                                                   _mm_andnot_si128(toBar, _mm_set1_epi16(int16_t(0x7FFF)))));
        } else {
            highest = _mm_max_epi16(highest, signedBars);
            lowest = _mm_min_epi16(lowest, signedBars);
        }
        hits = _mm_or_si128(hits, _mm_or_si128(self, _mm_cmpeq_epi16(lagHigh, nilHigh)));
    }
    bool bad = _mm_movemask_epi8(hits) != 0;
    alignas(16) uint16_t tops[8], bottoms[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(tops), highest);
    _mm_store_si128(reinterpret_cast<__m128i*>(bottoms), lowest);
    for (int k = 0; k < 8; ++k) {
        if constexpr (kMarks) {
            named.top = std::max(named.top, UInt(tops[k] ^ 0x8000));
        } else if (int16_t(tops[k]) != int16_t(-32768) || int16_t(bottoms[k]) != int16_t(0x7FFF)) {
            // A lane that saw no line to a bar holds the two starting values.
            named.highest = std::max(named.highest, UInt(tops[k] ^ 0x8000));
            named.lowest = std::min(named.lowest, UInt(bottoms[k] ^ 0x8000));
        }
    }
    UInt own = UInt(_mm_cvtsi128_si32(carried) ^ 0x8000);
    for (; line < lines; ++line) {
        const char* const at = p + line * kSize;
        own = std::max(own, UInt(starts[line] ^ 0x8000));
        const bool bar = !kFiled || LineUInt<false>(at + L::fileAt) == kBarsFile;
        const UInt other = LineUInt<false>(at + L::barAt);
        if constexpr (kMarks) {
            mark(at);
            named.top = std::max(named.top, other);
        } else if (bar) {
            named.Mark(other);
        }
        bad |= bar & (other == own);
        bad |= LineLong<false>(at + L::lagAt) == NilL;
    }
    return !bad;
}
#endif

// The first record from `from` on that has a line to repair, or a length that is no whole
// number of lines; count + 1 when none has. Marks in named the bar that each line to a bar
// names, up to that line. Every record of both link fields is looked at as a document is read:
// the byte order, whether lines carry a file, whether codes are reset and, for the document's
// own layouts (L), the offsets are fixed for the loop; rRepairLayout as L reads them from given.
template <bool kSwapped, bool kFiled, bool kResetCodes, class L>
Long NextToRepair(const cIB::View& view, Long from, const rRepairLayout& given, rNamed& named) {
    const L& l = [&]() -> const L& {
        if constexpr (std::is_same_v<L, rRepairLayout>)
            return given;
        else {
            static constexpr L kFixed{};
            return kFixed;
        }
    }();
    // Whether a record's lines need a repair; a value shorter than one line is left alone.
    auto needsRepair = [&](Long record, const char* line, Long len) {
        const Long whole = len / l.size;
        // Lines to repair are rare: each test is a branch that is almost never taken.
        for (const char* const end = line + whole * l.size; line != end; line += l.size) {
            const bool bar = !kFiled || LineUInt<kSwapped>(line + l.fileAt) == kBarsFile;
            const UInt other = LineUInt<kSwapped>(line + l.barAt);
            if (bar) {
                named.Mark(other);
                if (other == record) return true;
                if constexpr (kResetCodes)
                    if (LineLong<kSwapped>(line + l.codeAt) != kLagCal_Default) return true;
            }
            if (LineLong<kSwapped>(line + l.lagAt) == NilL) return true;
        }
        // A partial line is repaired too.
        return whole * l.size != len;
    };
    // A read store is packed, its blocks end to end: each record's end is the next one's start.
    // Runs of records that hold whole lines only are looked at line after line across their
    // records, the test of a line naming its own record made from where the line lies, so that
    // the loop does not end at every record (their line counts vary, and each end would be a
    // branch guessed wrong).
    if (!view.spans && view.ends) {
        const Long* const ends = view.ends;
        const Long count = view.count;
        constexpr Long kRun = 256;
        for (Long record = from; record <= count; record += kRun) {
            const Long last = std::min(count, record + kRun - 1);
#if defined(__SSE2__)
            if constexpr (!kSwapped && !kResetCodes && !std::is_same_v<L, rRepairLayout>)
                if (named.rangeOnly ? WholeRunIsClean<kFiled, L, false>(view, record, last, named)
                                    : WholeRunIsClean<kFiled, L, true>(view, record, last, named))
                    continue;
#endif
            Long partial = 0;
            for (Long r = record; r <= last; ++r) partial |= (ends[r] - ends[r - 1]) % l.size;
            if (partial != 0) {
                for (Long r = record; r <= last; ++r) {
                    const Long len = ends[r] - ends[r - 1];
                    if (len >= l.size && needsRepair(r, view.bytes + ends[r - 1], len)) return r;
                }
                continue;
            }
            const char* const bytes = view.bytes;
            for (Long at = ends[record - 1]; at != ends[last]; at += l.size) {
                const char* line = bytes + at;
                const bool bar = !kFiled || LineUInt<kSwapped>(line + l.fileAt) == kBarsFile;
                const UInt other = LineUInt<kSwapped>(line + l.barAt);
                if (bar) named.Mark(other);
                // Whether the line lies in the block of the record it names.
                const ULong k = ULong(other) - 1;
                const bool known = k < ULong(count);
                const Long own = known ? Long(k) : 0;
                bool bad = bar & known & (ends[own] <= at) & (at < ends[own + 1]);
                if constexpr (kResetCodes)
                    bad |= bar & (LineLong<kSwapped>(line + l.codeAt) != kLagCal_Default);
                bad |= LineLong<kSwapped>(line + l.lagAt) == NilL;
                if (bad) return Long(std::upper_bound(ends + record, ends + last + 1, at) - ends);
            }
        }
        return count + 1;
    }
    for (Long record = from; record <= view.count; ++record) {
        const Long len = view.Len(record);
        if (len >= l.size && needsRepair(record, view.Blk(record), len)) return record;
    }
    return view.count + 1;
}

template <class L>
bool IsLayout(const rRepairLayout& l) {
    return l.size == L::size && l.fileAt == L::fileAt && l.barAt == L::barAt && l.lagAt == L::lagAt &&
           l.codeAt == L::codeAt;
}

using tNextToRepair = Long (*)(const cIB::View&, Long, const rRepairLayout&, rNamed&);

template <bool kSwapped, bool kResetCodes>
tNextToRepair NextToRepairFor(const rRepairLayout& l) {
    if (IsLayout<rPredRepairLayout>(l)) return NextToRepair<kSwapped, true, kResetCodes, rPredRepairLayout>;
    if (IsLayout<rSuccRepairLayout>(l)) return NextToRepair<kSwapped, false, kResetCodes, rSuccRepairLayout>;
    return l.fileAt < 0 ? NextToRepair<kSwapped, false, kResetCodes, rRepairLayout>
                        : NextToRepair<kSwapped, true, kResetCodes, rRepairLayout>;
}

}  // namespace

void cLinkTblFld::LinkTblFld_Repair_Lines(bool swapped, bool resetCodes) {
    LinkTblFld_Forget_Named_Bars();
    if (!mValBlks) return;
    const Long size = LinkTblFld_LineSize(), fileAt = LinkTblFld_FileAt(), barAt = LinkTblFld_BarAt();
    const Long lagAt = LinkTblFld_LagAt(), codeAt = LinkTblFld_CodeAt();
    const rRepairLayout layout{size, fileAt, barAt, lagAt, codeAt, resetCodes};
    auto toBar = [&](const char* line) { return fileAt < 0 || GetUInt(line + fileAt, swapped) == kBarsFile; };
    const tNextToRepair next =
        swapped ? (resetCodes ? NextToRepairFor<true, true>(layout) : NextToRepairFor<true, false>(layout))
                : (resetCodes ? NextToRepairFor<false, true>(layout) : NextToRepairFor<false, false>(layout));
    // The blocks are looked at where they lie, without a call per record; most values need
    // nothing and are not copied. A repair changes the store, so the view is taken again after
    // one.
    cIB::View view = mValBlks->IB_View();
    {
        // Lines that need no repair, nearly always all of them, stay as they were read: the
        // bars they name are learnt from them only when asked, and only their range now.
        rNamed range{rNamed::RangeOnly{}};
        if (next(view, 1, layout, range) > view.count) {
            mNamedFromLines = true;
            mNamedSwapped = swapped;
            mNamedLowest = range.lowest;
            mNamedHighest = range.highest;
            mNamedKnown = true;
            mNamedStore = mValBlks.get();
            mNamedStamp = mValBlks->IB_Stamp();
            return;
        }
    }
    // Learnt on the way, so that the sweep after reading a document need not look at every
    // line again to find none naming a missing bar.
    rNamed named;
    std::vector<char> lines;
    for (Long record = next(view, 1, layout, named); record <= view.count;
         record = next(view, record + 1, layout, named)) {
        const Long len = view.Len(record);
        const char* p = view.Blk(record);
        lines.assign(p, p + (len - len % size));
        for (Long at = 0; at + size <= Long(lines.size()); at += size) {
            const UInt other = GetUInt(lines.data() + at + barAt, swapped);
            if (toBar(lines.data() + at)) named.Mark(other);
        }
        for (Long at = 0; at + size <= Long(lines.size());) {
            char* line = lines.data() + at;
            const bool bar = toBar(line);
            if (bar && GetUInt(line + barAt, swapped) == record) {
                W_Bug("Link table: dropped a link of a bar to itself, bar/field", record, Long(mFldID));
                lines.erase(lines.begin() + at, lines.begin() + at + size);
                continue;
            }
            if (GetLong(line + lagAt, swapped) == NilL) PutLong(line + lagAt, 0, swapped);
            if (resetCodes && bar && GetLong(line + codeAt, swapped) != kLagCal_Default)
                PutLong(line + codeAt, kLagCal_Default, swapped);
            at += size;
        }
        Fld_Put_Value(UInt(record), lines.empty() ? rValue() : rValue(lines.data(), 0, Long(lines.size())));
        view = mValBlks->IB_View();
    }
    mNamedBars = NamedBits(named);
    mNamedKnown = true;
    mNamedStore = mValBlks.get();
    mNamedStamp = mValBlks ? mValBlks->IB_Stamp() : 0;
}

bool cLinkTblFld::LinkTblFld_Named_Bars(const uint64_t** named) const {
    if (named) *named = nullptr;
    if (!mNamedKnown || mNamedStore != mValBlks.get() || (mValBlks && mValBlks->IB_Stamp() != mNamedStamp))
        return false;
    if (mNamedFromLines) {
        // The lines are as the repair found them: every whole line of every value.
        const Long size = LinkTblFld_LineSize(), fileAt = LinkTblFld_FileAt(), barAt = LinkTblFld_BarAt();
        const bool swapped = mNamedSwapped;
        mNamedBars.assign(size_t(kLinkTblFld_NamedWords), 0);
        const cIB::View view = mValBlks->IB_View();
        for (Long record = 1; record <= view.count; ++record) {
            const char* p = view.Blk(record);
            const Long whole = view.Len(record) / size;
            for (Long k = 0; k < whole; ++k, p += size) {
                if (fileAt >= 0 && GetUInt(p + fileAt, swapped) != kBarsFile) continue;
                const UInt other = GetUInt(p + barAt, swapped);
                mNamedBars[other >> 6] |= uint64_t(1) << (other & 63);
            }
        }
        mNamedFromLines = false;
    }
    if (named && !mNamedBars.empty()) *named = mNamedBars.data();
    return true;
}

bool cLinkTblFld::LinkTblFld_Named_Range(UInt* lowest, UInt* highest) const {
    if (!mNamedFromLines || !mNamedKnown || mNamedStore != mValBlks.get() ||
        (mValBlks && mValBlks->IB_Stamp() != mNamedStamp))
        return false;
    *lowest = mNamedLowest;
    *highest = mNamedHighest;
    return true;
}

void cLinkTblFld::LinkTblFld_Forget_Named_Bars() {
    std::vector<uint64_t>().swap(mNamedBars);
    mNamedFromLines = false;
    mNamedKnown = false;
    mNamedStore = nullptr;
    mNamedStamp = 0;
}

void cPredTblFld::TableFld_Build_Tbl() {
    if (!mTemplate) mTemplate = ZOV::RetainPointer<cDynVLT>::Adopt(new cDynVLT(kLineSize));
}

void cSuccTblFld::TableFld_Build_Tbl() {
    if (!mTemplate) mTemplate = ZOV::RetainPointer<cDynVLT>::Adopt(new cDynVLT(kLineSize));
}

namespace {

rValue LinesValue(const cVLT& t) {
    return t.mNumLines > 0 ? rValue(t.mLinesHdl, 0, t.mNumLines * t.mSizeLine) : rValue();
}

// Which bar ids are in use, looked up once for the whole sweep rather than once per link line.
class BarsInUse {
public:
    // One walk beside the free table rather than a search of it per id, into room for every id
    // a line can name, so that a test needs no bounds check.
    BarsInUse(const cVPlnDB* db, const cFileObj* bars)
        : mBits(size_t(cLinkTblFld::kLinkTblFld_NamedWords), 0), mHighest(Long(bars->File_Highest_RecID())) {
        // A run of ids sets whole words of bits at a time.
        ForEachRecordRun(db, kBarsFile, [this](UInt first, UInt last) {
            if (first > last) return;
            const size_t w0 = first >> 6, w1 = last >> 6;
            const uint64_t from = ~uint64_t(0) << (first & 63), to = ~uint64_t(0) >> (63 - (last & 63));
            if (w0 == w1) {
                mBits[w0] |= from & to;
                return;
            }
            mBits[w0] |= from;
            for (size_t w = w0 + 1; w < w1; ++w) mBits[w] = ~uint64_t(0);
            mBits[w1] |= to;
        });
    }
    bool operator()(UInt bar) const { return (mBits[bar >> 6] >> (bar & 63)) & 1; }
    Long Highest() const { return mHighest; }
    // Whether every bar of a set of named bars (as a link field learns them; null: none) is in use.
    bool All(const uint64_t* named) const {
        if (!named) return true;
        uint64_t missing = 0;
        for (size_t w = 0; w < mBits.size(); ++w) missing |= named[w] & ~mBits[w];
        return missing == 0;
    }
    // Whether every bar from lowest to highest is in use (none: lowest above highest).
    bool AllFrom(UInt lowest, UInt highest) const {
        if (lowest > highest) return true;
        const size_t w0 = lowest >> 6, w1 = highest >> 6;
        const uint64_t from = ~uint64_t(0) << (lowest & 63), to = ~uint64_t(0) >> (63 - (highest & 63));
        if (w0 == w1) return (mBits[w0] & from & to) == (from & to);
        uint64_t missing = (from & ~mBits[w0]) | (to & ~mBits[w1]);
        for (size_t w = w0 + 1; w < w1; ++w) missing |= ~mBits[w];
        return missing == 0;
    }

private:
    // A bit an id: the set of the bars in use, as the link fields learn the bars they name.
    std::vector<uint64_t> mBits;
    Long mHighest;
};

// A bar's line names a missing bar or the bar itself; lines of other files are left alone.
bool Dangling(const BarsInUse& inUse, UInt bar, UInt file, UInt other) {
    return file == kBarsFile && (other == bar || !inUse(other));
}

// The two link fields' lines; fileAt -1: the lines have no file id, they all name bars.
struct rSuccLinkTableLayout {
    static constexpr Long size = Long(sizeof(rSuccLinkTL)), fileAt = -1,
                          barAt = Long(offsetof(rSuccLinkTL, bar));
    static constexpr const char* log =
        "Link table: dropped a successor line naming a missing bar or the bar itself, bar/other";
};
struct rPredLinkTableLayout {
    static constexpr Long size = Long(sizeof(rPredLinkTL)), fileAt = Long(offsetof(rPredLinkTL, file)),
                          barAt = Long(offsetof(rPredLinkTL, id));
    static constexpr const char* log =
        "Link table: dropped a predecessor line naming a missing bar or the bar itself, bar/other";
};

template <class L>
void LineIds(const char* line, UInt& file, UInt& other) {
    file = kBarsFile;
    if constexpr (L::fileAt >= 0) std::memcpy(&file, line + L::fileAt, sizeof file);
    std::memcpy(&other, line + L::barAt, sizeof other);
}

// Whether any whole line of a value names a missing bar or the bar itself.
template <class L>
bool AnyDangling(const char* bytes, Long len, const BarsInUse& inUse, UInt bar) {
    for (Long at = 0; at + L::size <= len; at += L::size) {
        UInt file = 0, other = 0;
        LineIds<L>(bytes + at, file, other);
        if (Dangling(inUse, bar, file, other)) return true;
    }
    return false;
}

// Drops the dangling lines of one bar's table; the number dropped.
template <class Table, class L>
Long DropDangling(cFld* field, const BarsInUse& inUse, UInt bar) {
    const rValue v = field->Fld_Get_Value(bar, false);
    if (v.empty()) return 0;
    const Long size = L::size;
    Table table;
    table.Set_NumLines(0);
    table.Set_LinesHdl_Data(v.data, v.offset, v.size - v.size % size);
    Long dropped = 0;
    for (Long i = table.mNumLines; i >= 1; --i) {
        UInt file = 0, other = 0;
        LineIds<L>(table.L_Ptr(i), file, other);
        if (!Dangling(inUse, bar, file, other)) continue;
        W_Bug(L::log, Long(bar), Long(other));
        table.Del_Line(i);
        ++dropped;
    }
    // Written to the field directly: a repair of what was read is not an edit to undo.
    field->Fld_Put_Value(bar, LinesValue(table));
    return dropped;
}

// One link field's lines as stored, looked at where they are through the block store's view
// rather than through a value fetched per bar.
class StoredLines {
public:
    explicit StoredLines(cFld* field) : mField(field) {
        auto* var = dynamic_cast<cVarFld*>(field);
        mBlocks = var ? var->VarFld_ValBlks() : nullptr;
        Refresh();
    }
    // Taken again after the field changes.
    void Refresh() {
        if (mBlocks) mView = mBlocks->IB_View();
    }
    template <class L>
    bool AnyDangling(const BarsInUse& inUse, UInt bar) const {
        if (mBlocks)
            return Long(bar) <= mView.count && ::AnyDangling<L>(mView.Blk(bar), mView.Len(bar), inUse, bar);
        const rValue v = mField->Fld_Get_Value(bar, false);
        return !v.empty() && ::AnyDangling<L>(v.bytes(), v.size, inUse, bar);
    }

private:
    cFld* mField;
    const cIB* mBlocks = nullptr;
    cIB::View mView{};
};

}  // namespace

Long LinkTables_Drop_Dangling_Lines(cVPlnDB* db) {
    const cFileObj* bars = db ? db->DB_File(kBarsFile) : nullptr;
    cFld* const pred = bars ? db->DB_Fld(kBarsFile, kPredTblFldBarPredTblFld) : nullptr;
    cFld* const succ = bars ? db->DB_Fld(kBarsFile, kPredTblFldBarSuccTblFld) : nullptr;
    if (!pred || !succ) return 0;
    const BarsInUse inUse(db, bars);
    // Just after reading, the repair of the lines learnt which bars they name and dropped every
    // line of a bar to itself: when all those bars are in use no line is dangling.
    auto* predLinks = dynamic_cast<cLinkTblFld*>(pred);
    auto* succLinks = dynamic_cast<cLinkTblFld*>(succ);
    // The range of the bars a field's lines name, when that is all it learnt, answers first.
    auto noneMissingOf = [&inUse](const cLinkTblFld* links) {
        UInt lowest = 0, highest = 0;
        if (links->LinkTblFld_Named_Range(&lowest, &highest) && inUse.AllFrom(lowest, highest)) return true;
        const uint64_t* named = nullptr;
        return links->LinkTblFld_Named_Bars(&named) && inUse.All(named);
    };
    const bool noneMissing = predLinks && succLinks && noneMissingOf(predLinks) && noneMissingOf(succLinks);
    for (cLinkTblFld* links : {predLinks, succLinks})
        if (links) links->LinkTblFld_Forget_Named_Bars();
    if (noneMissing) return 0;
    // The bytes are copied only for a bar that has a line to drop: copying every bar's two
    // tables, then fetching each value, made this sweep the slowest part of reading a document.
    StoredLines succLines(succ), predLines(pred);
    Long dropped = 0;
    // A Long counter: a UInt one never passes the highest id 65535 and the sweep would not end.
    for (Long id = 1; id <= inUse.Highest(); ++id) {
        const UInt bar = UInt(id);
        if (!inUse(bar)) continue;
        if (succLines.AnyDangling<rSuccLinkTableLayout>(inUse, bar)) {
            dropped += DropDangling<SuccessorsTable, rSuccLinkTableLayout>(succ, inUse, bar);
            succLines.Refresh();
        }
        if (predLines.AnyDangling<rPredLinkTableLayout>(inUse, bar)) {
            dropped += DropDangling<PredecessorsTable, rPredLinkTableLayout>(pred, inUse, bar);
            predLines.Refresh();
        }
    }
    return dropped;
}
