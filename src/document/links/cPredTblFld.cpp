#include "document/links/cPredTblFld.h"

#include <cstddef>
#include <cstring>
#include <vector>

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
    Int err = cTableFld::Obj_GetFrom_RWBf(stream);
    if (err || !mValBlks) return err;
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

// The first record from `from` on that has a line to repair, or a length that is no whole
// number of lines; count + 1 when none has. Every record of both link fields is looked at as a
// document is read: the byte order and whether lines carry a file are fixed for the loop.
template <bool kSwapped, bool kFiled>
Long NextToRepair(const cIB::View& view, Long from, const rRepairLayout& l) {
    for (Long record = from; record <= view.count; ++record) {
        const Long len = view.Len(record);
        if (len < l.size) continue;
        const char* p = view.Blk(record);
        Long at = 0;
        for (; at + l.size <= len; at += l.size) {
            const char* line = p + at;
            // Evaluated whole, without a branch per test: the tests are ints, so that & and |
            // are meant.
            const int bar = !kFiled || LineUInt<kSwapped>(line + l.fileAt) == kBarsFile;
            const int toItself = LineUInt<kSwapped>(line + l.barAt) == record;
            const int noLag = LineLong<kSwapped>(line + l.lagAt) == NilL;
            const int otherCode = LineLong<kSwapped>(line + l.codeAt) != kLagCal_Default;
            if (((bar & toItself) | noLag | (int(l.resetCodes) & bar & otherCode)) != 0) return record;
        }
        if (at != len) return record;
    }
    return view.count + 1;
}

}  // namespace

void cLinkTblFld::LinkTblFld_Repair_Lines(bool swapped, bool resetCodes) {
    if (!mValBlks) return;
    const Long size = LinkTblFld_LineSize(), fileAt = LinkTblFld_FileAt(), barAt = LinkTblFld_BarAt();
    const Long lagAt = LinkTblFld_LagAt(), codeAt = LinkTblFld_CodeAt();
    const rRepairLayout layout{size, fileAt, barAt, lagAt, codeAt, resetCodes};
    auto toBar = [&](const char* line) { return fileAt < 0 || GetUInt(line + fileAt, swapped) == kBarsFile; };
    Long (*next)(const cIB::View&, Long, const rRepairLayout&) =
        swapped ? (fileAt < 0 ? NextToRepair<true, false> : NextToRepair<true, true>)
                : (fileAt < 0 ? NextToRepair<false, false> : NextToRepair<false, true>);
    std::vector<char> lines;
    // The blocks are looked at where they lie, without a call per record; most values need
    // nothing and are not copied. A repair changes the store, so the view is taken again after
    // one.
    cIB::View view = mValBlks->IB_View();
    for (Long record = next(view, 1, layout); record <= view.count; record = next(view, record + 1, layout)) {
        const Long len = view.Len(record);
        const char* p = view.Blk(record);
        lines.assign(p, p + (len - len % size));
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
    // One walk beside the free table rather than a search of it per id.
    BarsInUse(const cVPlnDB* db, const cFileObj* bars) : mInUse(size_t(bars->File_Highest_RecID()) + 1, 0) {
        ForEachRecordUnchanged(db, kBarsFile, [this](UInt id) { mInUse[id] = 1; });
    }
    bool operator()(UInt bar) const { return bar < mInUse.size() && mInUse[bar] != 0; }
    Long Highest() const { return Long(mInUse.size()) - 1; }

private:
    // A byte a bar, not a bit: tested for every line of both link fields.
    std::vector<unsigned char> mInUse;
};

// A bar's line names a missing bar or the bar itself; lines of other files are left alone.
bool Dangling(const BarsInUse& inUse, UInt bar, UInt file, UInt other) {
    return file == kBarsFile && (other == bar || !inUse(other));
}

struct rLinkTableLayout {
    Long size;
    Long fileAt;  // -1: the lines have no file id, they all name bars
    Long barAt;
    const char* log;
};

constexpr rLinkTableLayout kSuccLayout{
    Long(sizeof(rSuccLinkTL)), -1, Long(offsetof(rSuccLinkTL, bar)),
    "Link table: dropped a successor line naming a missing bar or the bar itself, bar/other"};
constexpr rLinkTableLayout kPredLayout{
    Long(sizeof(rPredLinkTL)), Long(offsetof(rPredLinkTL, file)), Long(offsetof(rPredLinkTL, id)),
    "Link table: dropped a predecessor line naming a missing bar or the bar itself, bar/other"};

void LineIds(const char* line, const rLinkTableLayout& layout, UInt& file, UInt& other) {
    file = kBarsFile;
    if (layout.fileAt >= 0) std::memcpy(&file, line + layout.fileAt, sizeof file);
    std::memcpy(&other, line + layout.barAt, sizeof other);
}

// Whether any whole line of a value names a missing bar or the bar itself.
bool AnyDangling(const char* bytes, Long len, const BarsInUse& inUse, UInt bar,
                 const rLinkTableLayout& layout) {
    for (Long at = 0; at + layout.size <= len; at += layout.size) {
        UInt file = 0, other = 0;
        LineIds(bytes + at, layout, file, other);
        if (Dangling(inUse, bar, file, other)) return true;
    }
    return false;
}

// Drops the dangling lines of one bar's table; the number dropped.
template <class Table>
Long DropDangling(cFld* field, const BarsInUse& inUse, UInt bar, const rLinkTableLayout& layout) {
    const rValue v = field->Fld_Get_Value(bar, false);
    if (v.empty()) return 0;
    const Long size = layout.size;
    Table table;
    table.Set_NumLines(0);
    table.Set_LinesHdl_Data(v.data, v.offset, v.size - v.size % size);
    Long dropped = 0;
    for (Long i = table.mNumLines; i >= 1; --i) {
        UInt file = 0, other = 0;
        LineIds(table.L_Ptr(i), layout, file, other);
        if (!Dangling(inUse, bar, file, other)) continue;
        W_Bug(layout.log, Long(bar), Long(other));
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
    bool AnyDangling(const BarsInUse& inUse, UInt bar, const rLinkTableLayout& layout) const {
        if (mBlocks)
            return Long(bar) <= mView.count &&
                   ::AnyDangling(mView.Blk(bar), mView.Len(bar), inUse, bar, layout);
        const rValue v = mField->Fld_Get_Value(bar, false);
        return !v.empty() && ::AnyDangling(v.bytes(), v.size, inUse, bar, layout);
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
    // The bytes are copied only for a bar that has a line to drop: copying every bar's two
    // tables, then fetching each value, made this sweep the slowest part of reading a document.
    StoredLines succLines(succ), predLines(pred);
    Long dropped = 0;
    // A Long counter: a UInt one never passes the highest id 65535 and the sweep would not end.
    for (Long id = 1; id <= inUse.Highest(); ++id) {
        const UInt bar = UInt(id);
        if (!inUse(bar)) continue;
        if (succLines.AnyDangling(inUse, bar, kSuccLayout)) {
            dropped += DropDangling<SuccessorsTable>(succ, inUse, bar, kSuccLayout);
            succLines.Refresh();
        }
        if (predLines.AnyDangling(inUse, bar, kPredLayout)) {
            dropped += DropDangling<PredecessorsTable>(pred, inUse, bar, kPredLayout);
            predLines.Refresh();
        }
    }
    return dropped;
}
