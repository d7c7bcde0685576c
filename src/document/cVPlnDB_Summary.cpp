#include <algorithm>
#include <bitset>
#include <cstring>
#include <typeinfo>

#include "core/clip/GUID.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/server/cIDSrv.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/buffer/cRBf.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cCalcFld.h"
#include "database/field/cDblFld.h"
#include "database/field/cFld.h"
#include "database/field/cVarFld.h"
#include "database/file/cFileObj.h"
#include "document/IDocumentViewModel.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/field/cCalcNumberFlds.h"
#include "document/field/cPerComplFld.h"

namespace {

constexpr Int kSummaryItemBar = 1;
constexpr UInt kSummaryBarBits = 25;
// The other values the row gives a new summary bar.
constexpr UInt kNewBarScheduledDuration = 5;
constexpr UInt kNewBarRevisedDuration = 10;
constexpr UInt kNewBarPercentComplete = 16;
constexpr UInt kNewBarYOffset = 24;
constexpr UInt kNewBarStyle = 26;
constexpr UInt kNewBarActivity = 27;
constexpr UInt kNewBarConstraintType = 37;
constexpr UInt kNewBarGUID = 51;
constexpr UInt kNewBarFixedDuration = 61;
constexpr UInt kStyleHeaderField = 16;
// The most values a new summary bar takes, and the largest (a GUID's text is 72 bytes).
constexpr size_t kNewBarFields = 10;
constexpr size_t kNewBarValueBytes = 128;

// cSchedLRBf::isMilestoneBarStyle of a row holding the style: the first 16-bit value of the
// style's header; a style without a record (style 0 among them) is no milestone.
bool NewBarStyleIsMilestone(const cVPlnDB& db, UInt style) {
    const Int id = Int(style);
    if (id == NilI || id <= 0) return false;
    cFld* header = db.DB_Fld(kBarStylesFile, kStyleHeaderField);
    if (!header || db.DB_File_Record_Free(kBarStylesFile, UInt(id), nullptr)) return false;
    const rValue v = header->Fld_Get_Value(UInt(id), true);
    Int kind = 0;
    if (!v.empty() && v.size >= 2) std::memcpy(&kind, v.bytes(), 2);
    return kind != 0;
}

// Whether a new record of the file can get an id, as the row buffer finds it when it enters one.
bool HasFreeRecID(const cFileObj* file) {
    const cIDSrv* ids = file ? file->File_RecIDs() : nullptr;
    return !ids || (ids->mFreeTbl && ids->mFreeTbl->mNumLines > 0) || ids->mHighID < ids->mMax;
}

using HeldBarNumber = cVPlnDB::HeldBarNumber;

// How a bar field's number is read: only the classes whose value and conversion to a double are
// the plain ones of an 8-byte double (the line or the stored block as it is, empty when it is a
// form of NilD) are read straight.
HeldBarNumber::Kind BarNumberKind(const cFld* field) {
    if (!field) return HeldBarNumber::kAbsent;
    const std::type_info& type = typeid(*field);
    if (type == typeid(cDblFld) || type == typeid(cDurFld) || type == typeid(cPerComplFld))
        return HeldBarNumber::kFixedDouble;
    if (type == typeid(cBarRsrcTotFld) || type == typeid(cTotalCostCalcFld) ||
        type == typeid(cPercentUsedCalcFld) || type == typeid(cStatusCalcFld))
        return HeldBarNumber::kCalcDouble;
    return HeldBarNumber::kOther;
}

// What getBarNumber gives of a field of that kind.
Double BarNumber(const HeldBarNumber& held, UInt bar) {
    rValue value;
    switch (held.kind) {
    case HeldBarNumber::kAbsent:
    case HeldBarNumber::kUnresolved:
        return NilD;
    case HeldBarNumber::kFixedDouble:
        cVPlnDB::FixedLineValue(static_cast<const cFixedFld*>(held.field), bar, false, value);
        break;
    case HeldBarNumber::kCalcDouble:
        static_cast<const cCalcFld*>(held.field)->CalcFld_Get_Value_ValBlk(bar, false, &value);
        break;
    case HeldBarNumber::kOther: {
        const Double v = held.field->Fld_Get_Val_Dbl(bar);
        return IS_NilD(v) ? NilD : v;
    }
    }
    Double v = NilD;
    if (!value.empty() && value.size == 8) std::memcpy(&v, value.bytes(), 8);
    return IS_NilD(v) ? NilD : v;
}

// A field's value as Fld_Get_Value(record, false) gives it: a fixed field's read from its lines,
// with the value of a bar past them (the field's Nil value) taken once.
struct BarValueField {
    const cFld* field = nullptr;
    const cFixedFld* fixed = nullptr;
    Long size = 0;
    const char* nil = nullptr;

    explicit BarValueField(const cFld* f) : field(f), fixed(dynamic_cast<const cFixedFld*>(f)) {
        if (!fixed) return;
        size = fixed->FixedFld_ValSize();
        nil = fixed->Fld_Nil_Val_Ptr();
    }
    // The value's bytes and size; null for an empty value.
    const char* bytes(UInt bar, Long& n) const {
        if (fixed) {
            n = size;
            if (size == 0) return nullptr;
            const cVLT* lines = fixed->FixedFld_ValTbl();
            return lines && bar >= 1 && bar <= lines->mNumLines ? lines->L_Ptr(bar) : nil;
        }
        const rValue v = field ? field->Fld_Get_Value(bar, false) : rValue();
        n = v.size;
        return v.empty() ? nullptr : v.bytes();
    }
};

// BarNumber's reading of a computed double field, straight from a view of the field's store,
// taken again whenever the store changes (its stamp) or is replaced: a summary update writes
// the same fields of the summary bars between its reads.
class CalcDoubleColumn {
public:
    CalcDoubleColumn(size_t place, const cCalcFld* field) : mPlace(place), mField(field) {}
    size_t place() const { return mPlace; }
    Double read(UInt bar) {
        const cIB* store = mField->CalcFld_ValBlks();
        if (!store) return NilD;
        if (store != mStore || store->IB_Stamp() != mStamp) {
            mStore = store;
            mStamp = store->IB_Stamp();
            mView = store->IB_View();
        }
        // IB_Get_Blk's block, a value only when it is 8 bytes long.
        if (bar < 1 || Long(bar) > mView.count || mView.Len(bar) != 8) return NilD;
        Double v = NilD;
        std::memcpy(&v, mView.Blk(bar), 8);
        return IS_NilD(v) ? NilD : v;
    }

    // read of the bars first, first + 1, ... (count of them) into out[k * stride]: the store
    // stays as it is while they are read.
    void readBars(UInt first, size_t count, Double* out, size_t stride) {
        if (count == 0) return;
        out[0] = read(first);
        if (!mStore || mField->CalcFld_ValBlks() != mStore) {
            for (size_t k = 1; k < count; ++k) out[k * stride] = read(UInt(first + k));
            return;
        }
        // The view's kind is told once: each bar's block is then found without asking it again.
        const Long last = std::min<Long>(Long(first + count - 1), mView.count);
        size_t k = 1;
        if (mView.spans) {
            for (; Long(first + k) <= last; ++k) {
                const cIB::Span& span = mView.spans[first + k - 1];
                out[k * stride] = span.len == 8 ? NumberAt(mView.bytes + span.off) : NilD;
            }
        } else if (mView.ends) {
            for (; Long(first + k) <= last; ++k) {
                const Long from = mView.ends[first + k - 1];
                out[k * stride] = mView.ends[first + k] - from == 8 ? NumberAt(mView.bytes + from) : NilD;
            }
        } else if (mView.stride == 8) {
            for (; Long(first + k) <= last; ++k)
                out[k * stride] = NumberAt(mView.bytes + (mView.shared ? 0 : (Long(first + k) - 1) * 8));
        }
        for (; k < count; ++k) out[k * stride] = NilD;
    }

private:
    static Double NumberAt(const char* bytes) {
        Double v;
        std::memcpy(&v, bytes, 8);
        return IS_NilD(v) ? NilD : v;
    }

public:
private:
    size_t mPlace;
    const cCalcFld* mField;
    const cIB* mStore = nullptr;
    uint64_t mStamp = 0;
    cIB::View mView{nullptr, 0, nullptr};
};

class DocumentBarValueReader : public IBarValueReader {
    struct Block;
    struct OtherMoment;

public:
    DocumentBarValueReader(cVPlnDB& db, const std::vector<UInt>& numberFields,
                           const std::vector<std::pair<UInt, UInt>>& momentFields)
        : mDocument(db) {
        for (UInt field : numberFields) {
            HeldBarNumber held;
            held.field = field == 0 ? nullptr : db.DB_Fld(kBarsFile, field);
            held.kind = BarNumberKind(held.field);
            const size_t place = mNumberCount++;
            const BarValueField read(held.field);
            // BarNumber's reading of a fixed double field of 8-byte lines, straight from them.
            if (held.kind == HeldBarNumber::kFixedDouble && read.fixed && read.size == 8)
                mFixedNumbers.push_back(FixedColumn{place, read.fixed, NumberOf(read.nil)});
            else if (held.kind == HeldBarNumber::kCalcDouble)
                mCalcNumbers.emplace_back(place, static_cast<const cCalcFld*>(held.field));
            else
                mOtherNumbers.emplace_back(place, held);
        }
        for (const auto& [date, time] : momentFields) {
            const size_t place = mMomentCount++;
            BarValueField d(db.DB_Fld(kBarsFile, date));
            BarValueField t(db.DB_Fld(kBarsFile, time));
            // Most moments are a 4-byte day and a 2-byte minute in fixed fields: read straight.
            if (d.fixed && t.fixed && d.size == 4 && t.size == 2)
                mPlainMoments.push_back(PlainMoment{place, d.fixed, t.fixed, DayOf(d.nil), MinuteOf(t.nil)});
            else
                mOtherMoments.push_back(OtherMoment{place, d, t});
        }
    }

    DocumentBarValueReader(const DocumentBarValueReader&) = delete;
    DocumentBarValueReader& operator=(const DocumentBarValueReader&) = delete;

    void readBar(UInt bar, Double* numbers, rMoment* moments) override {
        size_t at = 0;
        const Block* b = givenBlockOf(bar, at);
        if (!b) {
            readPlainBars(bar, 1, numbers, mNumberCount, moments, mMomentCount);
            return readOtherValues(bar, numbers, moments);
        }
        for (size_t p = 0; p < mNumberCount; ++p) numbers[p] = b->numbers[p * kBlockBars + at];
        for (size_t p = 0; p < mMomentCount; ++p) {
            moments[p].day = b->days[p * kBlockBars + at];
            moments[p].minute = b->minutes[p * kBlockBars + at];
        }
        // The other fields are read as they are asked for: their reading may compute.
        readOtherValues(bar, numbers, moments);
    }

    bool viewBar(UInt bar, Double* numbers, rMoment* moments, ColumnView& view) override {
        size_t at = 0;
        Block* b = givenBlockOf(bar, at);
        if (!b) {
            readPlainBars(bar, 1, numbers, mNumberCount, moments, mMomentCount);
            readOtherValues(bar, numbers, moments);
            return false;
        }
        // The block gives the bar once: its places of the other fields take their values.
        for (const auto& [place, held] : mOtherNumbers)
            b->numbers[place * kBlockBars + at] = BarNumber(held, bar);
        for (const OtherMoment& other : mOtherMoments) {
            const rMoment m = otherMoment(other, bar);
            b->days[other.place * kBlockBars + at] = m.day;
            b->minutes[other.place * kBlockBars + at] = m.minute;
        }
        view.numbers = b->numbers + at;
        view.days = b->days + at;
        view.minutes = b->minutes + at;
        view.stride = kBlockBars;
        return true;
    }

    void readInBlocks() override {
        mBlocks = true;
        mWrites = mDocument.widerBarWrites();
    }

    void barWritten(UInt bar) override {
        if (!mBlocks || bar == 0) return;
        const size_t block = bar / kBlockBars;
        if (block >= mGathered.size()) mGathered.resize(block + 1);
        mGathered[block].read[bar % kBlockBars] = true;
    }

private:
    // The gathered block that gives the bar, which is marked given, and the bar's place in it;
    // null when the bar is read as it is (no blocks, or given or written before).
    Block* givenBlockOf(UInt bar, size_t& at) {
        if (!mBlocks || bar == 0) return nullptr;
        // A write that may reach other bars makes every block gathered before it stale.
        if (mDocument.widerBarWrites() != mWrites) {
            mWrites = mDocument.widerBarWrites();
            ++mGeneration;
        }
        const size_t block = bar / kBlockBars;
        at = bar % kBlockBars;
        if (block >= mGathered.size()) mGathered.resize(block + 1);
        Block& b = mGathered[block];
        // A bar read or written before is read as it is, without gathering its block for it.
        if (b.read[at]) return nullptr;
        if (b.generation != mGeneration || !b.numbers) {
            if (!b.numbers) takeRoom(block);
            gatherBlock(UInt(block * kBlockBars), b);
            b.generation = mGeneration;
        }
        // Once given, the bar may be written: read again, it is read as it is.
        b.read[at] = true;
        return &b;
    }

    // Gives the block the room of its values. Made for this reader only: kept between updates
    // they would add to what every bar of an open document holds. A walk mostly reads the bars
    // of a block before those of the next, so a few rooms are passed on from block to block,
    // oldest first, and stay in the cache: the block that gives up its room is gathered again if
    // asked for, as a stale one is. Each block asked for again doubles the rooms kept, so bars
    // read in no order of blocks soon keep one each.
    void takeRoom(size_t block) {
        Block& b = mGathered[block];
        if (b.gaveUpRoom && mRoomsKept < mGathered.size()) mRoomsKept *= 2;
        Room* room = nullptr;
        if (mRooms.size() < mRoomsKept) {
            mRooms.emplace_back();
            room = &mRooms.back();
            room->numbers.reset(new Double[std::max<size_t>(kBlockBars * mNumberCount, 1)]);
            room->days.reset(new Long[std::max<size_t>(kBlockBars * mMomentCount, 1)]);
            room->minutes.reset(new Int[std::max<size_t>(kBlockBars * mMomentCount, 1)]);
        } else {
            if (mNextRoom >= mRooms.size()) mNextRoom = 0;
            room = &mRooms[mNextRoom++];
            Block& previous = mGathered[room->block];
            previous.numbers = nullptr;
            previous.days = nullptr;
            previous.minutes = nullptr;
            previous.gaveUpRoom = true;
        }
        room->block = block;
        b.numbers = room->numbers.get();
        b.days = room->days.get();
        b.minutes = room->minutes.get();
    }

    // readPlainBars of the kBlockBars bars from first into the block, field by field: the value
    // of field place p of bar first + k at p * kBlockBars + k. The places of the other fields
    // hold their empty value until readOtherValues reads them.
    void gatherBlock(UInt first, Block& b) {
        const size_t count = kBlockBars;
        for (const FixedColumn& c : mFixedNumbers) {
            const cVLT* lines = c.field->FixedFld_ValTbl();
            size_t lo = 0, hi = 0;
            InLines(lines, first, count, lo, hi);
            Double* out = b.numbers + c.place * kBlockBars;
            std::fill(out, out + lo, c.nil);
            if (hi > lo) {
                const char* line = lines->L_Ptr(Long(first + lo));
                const size_t step = size_t(lines->mSizeLine);
                for (size_t k = lo; k < hi; ++k, line += step) {
                    Double v;
                    std::memcpy(&v, line, 8);
                    out[k] = IS_NilD(v) ? NilD : v;
                }
            }
            std::fill(out + hi, out + count, c.nil);
        }
        for (CalcDoubleColumn& c : mCalcNumbers)
            c.readBars(first, count, b.numbers + c.place() * kBlockBars, 1);
        for (const auto& other : mOtherNumbers) {
            Double* out = b.numbers + other.first * kBlockBars;
            std::fill(out, out + count, NilD);
        }
        for (const PlainMoment& plain : mPlainMoments) {
            GatherColumn(plain.date->FixedFld_ValTbl(), first, plain.dayNil,
                         b.days + plain.place * kBlockBars);
            GatherColumn(plain.time->FixedFld_ValTbl(), first, plain.minuteNil,
                         b.minutes + plain.place * kBlockBars);
        }
        for (const OtherMoment& other : mOtherMoments) {
            std::fill_n(b.days + other.place * kBlockBars, count, Long(NilL));
            std::fill_n(b.minutes + other.place * kBlockBars, count, Int(NilI));
        }
    }

    // The fixed field's values of the kBlockBars bars from first, as they lie in its lines (of
    // sizeof(T) bytes each), the Nil value for a bar past them.
    template <typename T>
    static void GatherColumn(const cVLT* lines, UInt first, T nil, T* out) {
        size_t lo = 0, hi = 0;
        InLines(lines, first, kBlockBars, lo, hi);
        std::fill(out, out + lo, nil);
        if (hi > lo) {
            const char* line = lines->L_Ptr(Long(first + lo));
            if (size_t(lines->mSizeLine) == sizeof(T)) {
                std::memcpy(out + lo, line, (hi - lo) * sizeof(T));
            } else {
                const size_t step = size_t(lines->mSizeLine);
                for (size_t k = lo; k < hi; ++k, line += step) std::memcpy(out + k, line, sizeof(T));
            }
        }
        std::fill(out + hi, out + kBlockBars, nil);
    }

    // The fixed and stored computed numbers and the plain moments of the bars first, first + 1,
    // ... (count of them; none past 65535), field by field: bar k's numbers at
    // numbers[k * numberStride], its moments at moments[k * momentStride].
    void readPlainBars(UInt first, size_t count, Double* numbers, size_t numberStride, rMoment* moments,
                       size_t momentStride) {
        if (size_t(first) + count > 65536) count = 65536 - size_t(first);
        // Each field's lines are asked for at every read, since entering a new bar may grow them;
        // a bar past them (or bar 0) has the field's Nil value, read once.
        for (const FixedColumn& c : mFixedNumbers) {
            const cVLT* lines = c.field->FixedFld_ValTbl();
            size_t lo = 0, hi = 0;
            InLines(lines, first, count, lo, hi);
            for (size_t k = 0; k < count; ++k) numbers[k * numberStride + c.place] = c.nil;
            for (size_t k = lo; k < hi; ++k) {
                Double v;
                std::memcpy(&v, lines->L_Ptr(Long(first + k)), 8);
                numbers[k * numberStride + c.place] = IS_NilD(v) ? NilD : v;
            }
        }
        for (CalcDoubleColumn& c : mCalcNumbers) c.readBars(first, count, numbers + c.place(), numberStride);
        for (const PlainMoment& plain : mPlainMoments) {
            const cVLT* days = plain.date->FixedFld_ValTbl();
            const cVLT* minutes = plain.time->FixedFld_ValTbl();
            size_t dayLo = 0, dayHi = 0, minuteLo = 0, minuteHi = 0;
            InLines(days, first, count, dayLo, dayHi);
            InLines(minutes, first, count, minuteLo, minuteHi);
            rMoment* m = moments + plain.place;
            for (size_t k = 0; k < count; ++k) {
                m[k * momentStride].day = plain.dayNil;
                m[k * momentStride].minute = plain.minuteNil;
            }
            for (size_t k = dayLo; k < dayHi; ++k)
                std::memcpy(&m[k * momentStride].day, days->L_Ptr(Long(first + k)), 4);
            for (size_t k = minuteLo; k < minuteHi; ++k)
                std::memcpy(&m[k * momentStride].minute, minutes->L_Ptr(Long(first + k)), 2);
        }
    }

    // The places k of bars first + k (k below count) that lie in the lines: lo <= k < hi.
    static void InLines(const cVLT* lines, UInt first, size_t count, size_t& lo, size_t& hi) {
        lo = first == 0 ? 1 : 0;
        const Long n = lines ? lines->mNumLines : 0;
        hi = n >= Long(first) ? std::min(count, size_t(n - Long(first)) + 1) : 0;
        if (hi < lo) hi = lo;
    }

    // The numbers and moments of the other fields of one bar.
    void readOtherValues(UInt bar, Double* numbers, rMoment* moments) const {
        for (const auto& [place, held] : mOtherNumbers) numbers[place] = BarNumber(held, bar);
        for (const OtherMoment& other : mOtherMoments) moments[other.place] = otherMoment(other, bar);
    }
    // cVPlnDB::getMoment's reading: Fld_Value_Long and Fld_Value_Int.
    static rMoment otherMoment(const OtherMoment& other, UInt bar) {
        rMoment m{NilL, NilI};
        Long dayBytes = 0, minuteBytes = 0;
        const char* day = other.date.bytes(bar, dayBytes);
        const char* minute = other.time.bytes(bar, minuteBytes);
        if (day && dayBytes == 4) std::memcpy(&m.day, day, 4);
        if (minute && minuteBytes == 2) std::memcpy(&m.minute, minute, 2);
        return m;
    }

    // What a read of the Nil value's bytes gives (none: the empty value).
    static Double NumberOf(const char* nil) {
        Double v = NilD;
        if (nil) std::memcpy(&v, nil, 8);
        return IS_NilD(v) ? NilD : v;
    }
    static Long DayOf(const char* nil) {
        Long day = NilL;
        if (nil) std::memcpy(&day, nil, 4);
        return day;
    }
    static Int MinuteOf(const char* nil) {
        Int minute = NilI;
        if (nil) std::memcpy(&minute, nil, 2);
        return minute;
    }
    // A fixed field of 8-byte doubles, its place among the numbers and its Nil value as read.
    struct FixedColumn {
        size_t place = 0;
        const cFixedFld* field = nullptr;
        Double nil = NilD;
    };
    // A moment of a fixed 4-byte day field and a fixed 2-byte minute field, its place, and the
    // moment of the two Nil values as read.
    struct PlainMoment {
        size_t place = 0;
        const cFixedFld* date = nullptr;
        const cFixedFld* time = nullptr;
        Long dayNil = NilL;
        Int minuteNil = NilI;
    };
    struct OtherMoment {
        size_t place;
        BarValueField date;
        BarValueField time;
    };
    static constexpr size_t kBlockBars = 1024;
    // The values of kBlockBars neighbouring bars, gathered at the reader's generation, and which
    // of them were given or written in the reader's life; field by field, so that gathering
    // copies each field's lines as they lie. The values lie in one of the reader's rooms while
    // the block holds one.
    struct Block {
        uint64_t generation = 0;
        Double* numbers = nullptr;
        Long* days = nullptr;
        Int* minutes = nullptr;
        bool gaveUpRoom = false;
        std::bitset<kBlockBars> read;
    };
    struct Room {
        std::unique_ptr<Double[]> numbers;
        std::unique_ptr<Long[]> days;
        std::unique_ptr<Int[]> minutes;
        size_t block = 0;
    };
    cVPlnDB& mDocument;
    bool mBlocks = false;
    ULong mWrites = 0;
    uint64_t mGeneration = 1;
    std::vector<Block> mGathered;
    std::vector<Room> mRooms;
    size_t mRoomsKept = 4;
    size_t mNextRoom = 0;
    size_t mNumberCount = 0;
    size_t mMomentCount = 0;
    std::vector<FixedColumn> mFixedNumbers;
    std::vector<CalcDoubleColumn> mCalcNumbers;
    std::vector<std::pair<size_t, HeldBarNumber>> mOtherNumbers;
    std::vector<PlainMoment> mPlainMoments;
    std::vector<OtherMoment> mOtherMoments;
};

}  // namespace

std::unique_ptr<IBarValueReader>
cVPlnDB::newBarValueReader(const std::vector<UInt>& numberFields,
                           const std::vector<std::pair<UInt, UInt>>& momentFields) {
    return std::make_unique<DocumentBarValueReader>(*this, numberFields, momentFields);
}

bool cVPlnDB::isShowSummaryBars() const {
    const IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    return !vm || vm->isShowSummaryBars();
}

Int cVPlnDB::getActivityLevelAndPerStyle(UInt activity, bool& perStyle) const {
    // One lookup of the activity's data for what VPlnDB_Activity_Level and
    // getActivitySummaryOptions read of it.
    const cActData* data = VPlnDB_ActData(activity);
    const cActData* options = data ? data : VPlnDB_Dflt_ActData();
    perStyle = options && options->ActData_PerStyleSumOption() == 2;
    return data ? data->ActData_Level() : 1;
}

namespace {

void SummaryOptionsOf(const cActData* data, rSummaryOptions& options) {
    options = rSummaryOptions{};
    if (!data) return;
    options.masterBar = data->ActData_MasterSumOption();
    options.perStyle = data->ActData_PerStyleSumOption();
    options.milestone = data->ActData_SumMileStoneOption();
    options.milestoneStyle = data->ActData_MileStoneStyleOption();
    options.sumBarStyle = data->SumBarStyle();
    options.sumMilestoneStyle = data->SumMileStone();
}

}  // namespace

void cVPlnDB::getActivitySummaryOptions(UInt activity, rSummaryOptions& options) const {
    const cActData* data = VPlnDB_ActData(activity);
    SummaryOptionsOf(data ? data : VPlnDB_Dflt_ActData(), options);
}

Int cVPlnDB::getActivityLevelAndSummaryOptions(UInt activity, rSummaryOptions& options) const {
    // One lookup of the activity's data for VPlnDB_Activity_Level and getActivitySummaryOptions.
    const cActData* data = VPlnDB_ActData(activity);
    SummaryOptionsOf(data ? data : VPlnDB_Dflt_ActData(), options);
    return data ? data->ActData_Level() : 1;
}

void cVPlnDB::getScheduleColumnBarFields(std::vector<UInt>& fields) const {
    fields.clear();
    const IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    if (!vm) return;
    std::vector<std::pair<UInt, UInt>> columns;
    vm->getColumnFields(columns);
    for (const auto& [file, field] : columns)
        if (file == kBarsFile) fields.push_back(field);
}

Int cVPlnDB::getFieldSummaryType(UInt field) {
    Long line = NilL;
    return VPlnDB_Get_SumOpt_From_FldID(field, line);
}

const cVPlnDB::HeldBarNumber* cVPlnDB::heldBarNumber(UInt field) const {
    if (mBarFieldHolds <= 0 || field == 0) return nullptr;
    if (field >= mHeldBarNumbers.size()) mHeldBarNumbers.resize(size_t(field) + 1);
    HeldBarNumber& held = mHeldBarNumbers[field];
    if (held.kind == HeldBarNumber::kUnresolved) {
        held.field = DB_Fld(kBarsFile, field);
        held.kind = BarNumberKind(held.field);
    }
    return &held;
}

void cVPlnDB::getBarNumber(UInt bar, UInt field, Double& v) const {
    if (const HeldBarNumber* held = heldBarNumber(field)) {
        v = BarNumber(*held, bar);
        return;
    }
    v = DB_Get_Val_As_Dbl(kBarsFile, kBarsFile, field, bar);
    if (IS_NilD(v)) v = NilD;
}

Int cVPlnDB::setBarNumber(UInt bar, UInt field, Double v) {
    if (mBarFieldHolds <= 0 || field == 0 || field >= kHeldBarFields)
        return DB_Set_Dbl_As_Val(kBarsFile, field, bar, v);
    // cDB::DB_Set_Dbl_As_Val with the field the hold looked up.
    cFld* f = mHeldBarFld[field];
    if (!f) return -1;
    if (IS_NilD(v)) return DB_Put_Value(kBarsFile, field, bar, rValue());
    const rValue value = f->Fld_Conv_Dbl_To_Val(v);
    if (value.empty()) return -1;
    if (value.size <= 8 && putHeldBarLine(field, bar, value.bytes(), Int(value.size))) return 0;
    return DB_Put_Value(kBarsFile, field, bar, value);
}

Int cVPlnDB::setBarShortValue(UInt bar, UInt field, Int v) { return DB_Set_Int(kBarsFile, field, bar, v); }
Int cVPlnDB::getBarShortValue(UInt bar, UInt field) const {
    rValue v;
    // A summary update reads three flags of every summary bar kept in variable-length fields:
    // their held views straight.
    if (mBarFieldHolds > 0 && field < kHeldBarFields && !mHeldBarFixed[field] && mHeldBarVar[field].field) {
        HeldVarViewValue(mHeldBarVar[field], bar, v);
    } else if (!heldBarValue(field, bar, true, v) && !heldVarValue(kBarsFile, field, bar, v)) {
        const cFld* f = VPlnDB_Bar_Fld(field);
        v = f ? f->Fld_Get_Value(bar, true) : rValue();
    }
    Int value = NilI;
    if (!v.empty() && v.size == 2) std::memcpy(&value, v.bytes(), 2);
    return value;
}

void cVPlnDB::zeroBarShortValues(UInt bar, const UInt* fields, Long count) {
    for (Long i = 0; i < count; ++i) {
        const UInt field = fields[i];
        // getBarShortValue of a held variable-length field, read from its held view in place.
        if (mBarFieldHolds > 0 && field < kHeldBarFields && !mHeldBarFixed[field] &&
            mHeldBarVar[field].field) {
            HeldVarView& held = mHeldBarVar[field];
            Int value = NilI;
            if (const cIB* store = held.field->VarFld_ValBlks()) {
                if (store != held.store || store->IB_Stamp() != held.stamp) {
                    held.store = store;
                    held.stamp = store->IB_Stamp();
                    held.view = store->IB_View();
                }
                if (bar >= 1 && Long(bar) <= held.view.count && held.view.Len(bar) == 2)
                    std::memcpy(&value, held.view.Blk(bar), 2);
            }
            if (value == 0) continue;
        } else if (getBarShortValue(bar, field) == 0) {
            continue;
        }
        setBarShortValue(bar, field, 0);
    }
}

void cVPlnDB::getBarMoment(UInt bar, UInt dateField, UInt timeField, rMoment& m) const {
    getMoment(bar, kBarsFile, dateField, timeField, m);
}

Int cVPlnDB::setBarMoment(UInt bar, UInt dateField, UInt timeField, const rMoment& m) {
    return setMoment(bar, kBarsFile, dateField, timeField, m);
}

UInt cVPlnDB::createSummaryBar(UInt activity, UInt style, bool master) {
    // A full bar file refuses the row only once it has been completed and checked: in a full
    // document that cost was paid again for every summary bar of an update.
    if (!HasFreeRecID(DB_File(kBarsFile))) {
        if (mFullBarFileSerial != mEditSerial) {
            mFullBarFileSerial = mEditSerial;
            W_Bug("cVPlnDB: the bar file is full; summary bars of this activity and others are not made",
                  activity);
        }
        return 0;
    }
    UInt bar = 0;
    if (createSummaryBarDirect(activity, style, master, bar)) return bar;
    return createSummaryBarThroughRow(activity, style, master);
}

void cVPlnDB::expectNewBars(Long count) {
    if (mBarFieldHolds > 0) mExpectedNewBars = count;
}

// Each store of a variable-length bar field that has a place for every bar up to the new one
// gets room for all the bars expected at once: grown by a quarter at a time, the places of a large
// document were copied to fresh memory several times over in an update that made many bars. The
// room is taken only by the stores that grow: most fields take no value of a summary bar.
void cVPlnDB::makeRoomForNewBars(UInt record) {
    const Long want = std::min<Long>(Long(record) - 1 + mExpectedNewBars, 65535);
    mExpectedNewBars = 0;
    const cFileObj* bars = DB_File(kBarsFile);
    if (!bars || want <= Long(record)) return;
    bars->File_For_Each_Fld([&](Long, cFld* field) {
        cIB* store = nullptr;
        if (const auto* var = dynamic_cast<const cVarFld*>(field))
            store = var->VarFld_ValBlks();
        else if (const auto* calc = dynamic_cast<const cCalcFld*>(field))
            store = calc->CalcFld_ValBlks();
        // An empty store's first value lays places up to its bar, and it may then grow too.
        const Long blocks = store ? store->IB_Num_Blks() : -1;
        if (blocks != 0 && blocks != Long(record) - 1) return;
        store->IB_Reserve_Blks_When_Growing(want);
        mRoomMadeStores.emplace_back(store);
    });
}

// What the schedule row buffer enters for a new summary bar, written straight into the record:
// the row's setters, its completion of a new bar and its entry of each value taken, in field
// order, without the buffer. False, with nothing written, where the row would do more than this
// knows (an activity that is not there, a line showing another activity, a value the row would
// not take where its completion looks at it); the row makes those.
bool cVPlnDB::createSummaryBarDirect(UInt activity, UInt style, bool master, UInt& bar) {
    bar = 0;
    cFileObj* bars = DB_File(kBarsFile);
    if (!bars || activity == 0 || !DB_File(kActivitiesFile) ||
        DB_File_Record_Free(kActivitiesFile, activity, nullptr))
        return false;
    // The values taken, by field: the row enters them in field order.
    struct Taken {
        UInt id = 0;
        cFld* fld = nullptr;
        Long size = 0;
        char bytes[kNewBarValueBytes];
    };
    Taken taken[kNewBarFields];
    size_t count = 0;
    // cLRBf::setValue on a new row: a value equal to the empty one is not taken.
    // The bar fields as the hold looked them up, while they are held.
    auto barField = [&](UInt field) {
        return mBarFieldHolds > 0 && field < kHeldBarFields ? mHeldBarFld[field] : DB_Fld(kBarsFile, field);
    };
    auto take = [&](UInt field, const void* bytes, Long size) {
        cFld* f = barField(field);
        if (!f || size <= 0 || size > Long(kNewBarValueBytes) || count == kNewBarFields) return false;
        const rValue value(bytes, 0, size);
        if (f->Fld_Equal_Values(0, rValue(), value, false) && f->FieldDataType() != DTyp_Text) return false;
        Taken& t = taken[count++];
        t.id = field;
        t.fld = f;
        t.size = size;
        std::memcpy(t.bytes, bytes, size_t(size));
        return true;
    };
    auto takeInt = [&](UInt field, Int v) { return take(field, &v, 2); };
    auto takeDouble = [&](UInt field, Double v) { return take(field, &v, 8); };

    // In field order (5, 10, 16, 24, 25, 26, 27, 37, 51, 61); the row's completion asks again
    // for an activity, a style or an offset not taken, and the bits decide what it completes.
    Int offset = -1;
    Long line = 0;
    IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    if (vm) {
        line = vm->lineOfRecord(activity);
        offset = vm->newBarVerticalOffset(line, kBarsFile, style);
    }
    // cSchedLRBf::validateRecord and handleNewBarRecord.
    if (vm && line >= 1) {
        const UInt shown = vm->lineRecord(line);
        if (shown != 0 && shown != activity) return false;
    }
    const Double duration = NewBarStyleIsMilestone(*this, style) ? 0.0 : 1.0;
    if (VPlnDB_Is_Duration_Too_Long(duration)) return false;
    takeDouble(kNewBarScheduledDuration, duration);
    takeDouble(kNewBarRevisedDuration, duration);
    takeDouble(kNewBarPercentComplete, 0.0);
    if (!takeInt(kNewBarYOffset, offset < 0 ? Int(10) : offset)) return false;
    // The row suspends its formulas for a summary bar only as the bits tell it.
    if (!takeInt(kSummaryBarBits, Int(kBarBit_Summary | (master ? kBarBit_MasterSummary : 0)))) return false;
    if (!takeInt(kNewBarStyle, Int(style))) return false;
    const UInt link = activity;
    if (!take(kNewBarActivity, &link, 2)) return false;
    takeInt(kNewBarConstraintType, 1);
    {
        // cLRBf::SetTextValue of the new GUID's text.
        cFld* f = barField(kNewBarGUID);
        if (!f || f->Fld_ChoicLMgr() || f->Fld_Unique() || f->Fld_Stores_Objects() ||
            f->FieldType() == FldTyp_Link)
            return false;
        cStr guid;
        CreateNewGUID(guid);
        rValue converted;
        if (!f->Fld_Conv_Str_To_Value(&guid, nullptr, &converted) || converted.empty() ||
            f->Fld_Value_Empty(converted) || converted.size > Long(kNewBarValueBytes))
            return false;
        char bytes[kNewBarValueBytes];
        std::memcpy(bytes, converted.bytes(), size_t(converted.size));
        take(kNewBarGUID, bytes, converted.size);
    }
    if (mBarFieldHolds <= 0 || mHeldFixedDurationFlag == 0)
        mHeldFixedDurationFlag = isFixedDuration() ? Int(1) : Int(2);
    takeInt(kNewBarFixedDuration, mHeldFixedDurationFlag);
    for (size_t i = 0; i < count; ++i)
        if (taken[i].fld->Fld_Stores_Objects()) return false;

    // cRBf::RBf_Enter_Rec of the row's one modified record, then the rest of cLRBf::enter.
    const UInt record = bars->File_New_RecID();
    if (record == 0) return false;
    if (mExpectedNewBars > 0) makeRoomForNewBars(record);
    Int first = 0;
    for (size_t i = 0; i < count; ++i) {
        const Taken& t = taken[i];
        const Int err = putHeldBarLine(t.id, record, t.bytes, Int(t.size))
                            ? Int(0)
                            : DB_Put_Value(kBarsFile, t.id, record, rValue(t.bytes, 0, t.size));
        if (err && !first) first = err;
        t.fld->Fld_Commit_Default_Value();
    }
    DB_Flag_Mod(true, nullptr);
    if (first != 0) return true;
    bar = record;
    if (VPlnDB_Activity_VisItem_ItemNum(activity, kSummaryItemBar, bar) == 0)
        VPlnDB_Add_Activity_VisItem(activity, kSummaryItemBar, bar, 0);
    return true;
}

UInt cVPlnDB::createSummaryBarThroughRow(UInt activity, UInt style, bool master) {
    if (!HasFreeRecID(DB_File(kBarsFile))) return 0;
    ++mWiderBarWrites;
    // While the bar fields are held (a summary update) one row buffer makes every summary bar:
    // loading the empty record readies it as a new one is. A row entered from within the entry
    // of another gets one of its own.
    ZOV::RetainPointer<cSchedLRBf> own;
    const bool shared = mBarFieldHolds > 0 && !mSummaryRowBusy;
    if (shared && !mSummaryRow)
        mSummaryRow = ZOV::RetainPointer<cSchedLRBf>::Adopt(new cSchedLRBf(this, kBarsFile));
    if (!shared) own = ZOV::RetainPointer<cSchedLRBf>::Adopt(new cSchedLRBf(this, kBarsFile));
    cSchedLRBf& row = shared ? *mSummaryRow : *own;
    struct Busy {
        bool& busy;
        const bool was;
        explicit Busy(bool& b) : busy(b), was(b) { busy = true; }
        ~Busy() { busy = was; }
    } busy(mSummaryRowBusy);
    row.load(0);
    row.setBarActivity(activity);
    // The summary and master bits in one write: what setSummaryBar(true), then
    // setMasterSummaryBar(master), leave in the row.
    Int bits = row.getInt(kBarsFile, kSummaryBarBits);
    if (bits == NilI) bits = 0;
    bits = Int((bits & ~(kBarBit_Summary | kBarBit_MasterSummary)) | kBarBit_Summary |
               (master ? kBarBit_MasterSummary : 0));
    row.setBarBits(bits);
    row.setConstraintType(1);
    row.setBarStyleID(style);
    Int offset = -1;
    Long line = 0;
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel()) {
        line = vm->lineOfRecord(activity);
        offset = vm->newBarVerticalOffset(line, kBarsFile, style);
    }
    row.setDisplayLineNum(line);
    row.setBarVerticalOffset(offset < 0 ? Int(10) : offset);
    if (!row.enter()) return 0;
    const UInt bar = row.LRBf_MasterRecID();
    if (bar != 0 && VPlnDB_Activity_VisItem_ItemNum(activity, kSummaryItemBar, bar) == 0)
        VPlnDB_Add_Activity_VisItem(activity, kSummaryItemBar, bar, 0);
    return bar;
}

Int cVPlnDB::deleteBarRecord(UInt bar) {
    if (bar == 0 || !isBarInUse(bar)) return -1;
    ++mWiderBarWrites;
    UInt activity = 0;
    getBarActivityID(bar, activity);
    cSchedLRBf row(this, kBarsFile);
    row.load(bar);
    row.deleteRecord();
    if (!row.enter()) return -1;
    // The activity's item table would otherwise keep naming a bar that is gone.
    if (activity != 0) VPlnDB_Del_Activity_VisItem(activity, kSummaryItemBar, bar);
    return 0;
}

void cVPlnDB::hideBar(UInt bar, bool hide) {
    ++mWiderBarWrites;
    VPlnDB_Set_BarBit(bar, kBarBit_Hidden, hide);
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel()) vm->barHiddenChanged(bar, hide);
}

void cVPlnDB::updateBarCalculationValue(UInt bar, UInt field) {
    ++mWiderBarWrites;
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel()) vm->updateCalculationValue(bar, kBarsFile, field);
}

void cVPlnDB::updateBarCalculationValues(UInt bar, const UInt* fields, Long count) {
    IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    if (!vm) return;
    HeldCalculationPlan& plan = mHeldCalculationPlan;
    if (mBarFieldHolds > 0 && fields && count > 0 && count <= HeldCalculationPlan::kMaxFields) {
        const bool tablesSame = takeUpdateTables(plan.tables, plan.lines);
        const bool same = tablesSame && plan.model == vm && plan.count == count &&
                          std::equal(fields, fields + count, plan.fields);
        if (!same) {
            plan.model = vm;
            plan.count = count;
            std::copy(fields, fields + count, plan.fields);
            plan.standAlone = vm->calculationValuesStandAlone(kBarsFile, fields, count);
            // No field is added or removed while the bar fields are held.
            for (Long i = 0; i < count; ++i) plan.found[i] = DB_Fld(kBarsFile, fields[i]);
        }
        if (plan.standAlone) return vm->storeCalculationValuesOf(bar, kBarsFile, fields, plan.found, count);
    }
    // The formulas that use the fields may write other records.
    ++mWiderBarWrites;
    vm->updateCalculationValues(bar, kBarsFile, fields, count);
}
