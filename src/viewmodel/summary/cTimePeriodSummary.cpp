/*
 * Keeps the rows of a time-period summary and lays them out, edits, hit-tests and draws them
 * inside an editor view. The row table gives a row its id by position, and a second list holds
 * those ids from top to bottom, so most work goes from display line to id to row. TimePerSum_VDate
 * caches the rectangles that hit-testing and drawing use, so it has to run after the layout
 * changes. A mouse press goes through TimePerSum_Analyze_Point to a tracking method, which changes
 * rows or the editor's selection. Regenerating values sets mValuesChanged, and drawing clears it.
 */
#include "viewmodel/summary/cTimePeriodSummary.h"

#include <algorithm>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/summary/ISummaryEditor.h"
#include "viewmodel/summary/TimePerSumLineItr.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

// Texts of the summary rows: 9 the name of a new row, 10 the word that marks a copy.
constexpr Long kTimePeriodSummarySummaryRowStrings = 669;

// Item kinds that TimePerSum_Cell_Rect turns into rectangles: the value area, a label, a whole row
// and a section. The first three are also passed to the editor's selection calls, so both sides
// must agree on the values.
constexpr Int kKindValues = 11;
constexpr Int kKindLabel = 12;
constexpr Int kKindLine = 16;
constexpr Int kKindSection = 17;
constexpr UInt kOptionBit = 2;
constexpr UInt kShiftBit = 4;
constexpr Int kTimePeriodSummaryOptionKey = 58;

// Class test handed to the stream's object reader; the static_cast on the object that comes back
// relies on it.
bool IsRow(const cObj* obj) { return dynamic_cast<const cTimePerSumRow*>(obj) != nullptr; }

Rect NoRect() { return Rect{0, 0, 0, 0}; }

ZOV::Point2D TimePeriodSummaryAt(Long x, Long y) { return ZOV::Point2D(float(x), float(y)); }

// The last position of pattern in text; -1 when absent or the pattern is empty.
Long LastIndexOf(const std::u16string& text, const std::u16string& pattern) {
    // rfind reports an empty pattern as found at the end of the text, so that case is answered as
    // absent before the search.
    if (pattern.empty()) return -1;
    const size_t at = text.rfind(pattern);
    return at == std::u16string::npos ? -1 : Long(at);
}

std::u16string U16(const cStr& s) {
    std::u16string out(size_t(std::max<Long>(s.Str_Length(), 0)), u'\0');
    if (!out.empty()) s.Str_Get(out.data(), Long(out.size()), false);
    return out;
}

// Gives back one use of the font in the map; a font id of 0 or less has none to give back.
void ReleaseFont(cFontMap* map, const rTInfo& t) {
    if (map && t.font > 0) map->FontMap_Dec_ID(t.font);
}

}  // namespace

cTimePeriodSummary::cTimePeriodSummary() = default;
cTimePeriodSummary::~cTimePeriodSummary() = default;

// Stored form after the object record header, writer's byte order:
//   UInt version (2);
//   Long row-table line count n; per line a Long presence (0 for a free row id) and, when not
//   0, the row object (741); the row keeps its line number as its id;
//   Long display count m; m UInt row ids, top to bottom.
Int cTimePeriodSummary::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_UInt(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Long(Long(mRows.size()));
    // Free ids are written too, as a 0, because a row's id is its place in the table: with rows 1
    // and 3 in use three lines are stored, and the display ids still name the same rows after
    // reading.
    for (size_t k = 0; k < mRows.size() && err == 0; ++k) {
        err = stream->RWBf_Apnd_DataRef(mRows[k].get());
        if (err == 0 && mRows[k]) err = APND_Obj(mRows[k].get(), stream);
    }
    if (err == 0) err = stream->RWBf_Apnd_Long(Long(mDisIDs.size()));
    for (size_t k = 0; k < mDisIDs.size() && err == 0; ++k) err = stream->RWBf_Apnd_UInt(mDisIDs[k]);
    return err;
}

Int cTimePeriodSummary::Obj_GetFrom_RWBf(cRWBf* stream) {
    // Logs the bad count and also records the error in the stream, so that code asking the stream
    // afterwards finds the same error as the one returned.
    auto refuse = [stream](const char* what, Long n) {
        W_BUG(what, 1, n);
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    };
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    UInt version = 0;
    if (err == 0) err = stream->RWBf_Get_UInt(version);
    Long n = 0;
    if (err == 0) err = stream->RWBf_Get_Long(n);
    if (err) return err;
    // Row ids are 16-bit; every line takes at least its presence word.
    if (n < 0 || n > Long(MaxUI) || n > stream->RWBf_Bytes_Left() / 4)
        return refuse("cTimePeriodSummary::Obj_GetFrom_RWBf - bad row count", n);
    // Rows and display ids are read into local tables and swapped in together at the end. A read
    // that fails halfway leaves the summary with its old rows and order, and the rows read so far
    // are released with the local table.
    std::vector<ZOV::RetainPointer<cTimePerSumRow>> rows;
    rows.resize(size_t(n));
    for (Long k = 0; k < n; ++k) {
        Long present = 0;
        if ((err = stream->RWBf_Get_DataRef(present))) return err;
        if (present == 0) continue;
        cObj* obj = stream->RWBf_Read_Obj(IsRow);
        // A stream that gives no object without reporting an error of its own still has to fail
        // the read, so the bad-class code stands in.
        if (!obj) {
            err = stream->RWBf_Last_Err();
            return err ? err : RWBf_Err_BadClass;
        }
        rows[size_t(k)] = ZOV::RetainPointer<cTimePerSumRow>::Adopt(static_cast<cTimePerSumRow*>(obj));
    }
    Long m = 0;
    if ((err = stream->RWBf_Get_Long(m))) return err;
    // An id takes 2 bytes, so 9 bytes left allow at most 4 ids. The ids are not matched with the
    // row table here; one that names a free table line gives null from TimePerSum_Dis_Row, which
    // is why callers test its answer.
    if (m < 0 || m > Long(MaxUI) || m > stream->RWBf_Bytes_Left() / 2)
        return refuse("cTimePeriodSummary::Obj_GetFrom_RWBf - bad display count", m);
    std::vector<UInt> ids(size_t(m), 0);
    for (Long k = 0; k < m && err == 0; ++k) err = stream->RWBf_Get_UInt(ids[size_t(k)]);
    if (err) return err;
    mRows.swap(rows);
    mDisIDs.swap(ids);
    return 0;
}

// ---- Rows and display order ----

cTimePerSumRow* cTimePeriodSummary::TimePerSum_Row(UInt rowID) const {
    // Ids start at 1, so id 0 means no row. A free id within the table gives null just like one
    // past its end.
    return rowID >= 1 && rowID <= mRows.size() ? mRows[rowID - 1].get() : nullptr;
}

// The 0 for a line out of range is not a valid id, so TimePerSum_Dis_Row can pass it straight on
// and get null.
UInt cTimePeriodSummary::TimePerSum_Dis_RowID(Long line) const {
    return line >= 1 && size_t(line) <= mDisIDs.size() ? mDisIDs[size_t(line - 1)] : UInt(0);
}

cTimePerSumRow* cTimePeriodSummary::TimePerSum_Dis_Row(Long line) const {
    return TimePerSum_Row(TimePerSum_Dis_RowID(line));
}

// Takes over the row in every case, so the caller must not release it. Id 0 takes the first free
// id: with 1 and 3 in use the row becomes 2. A given id past the end grows the table with free
// lines between, and a row already under that id is replaced.
void cTimePeriodSummary::TimePerSum_AddDel_Row(UInt rowID, cTimePerSumRow* row) {
    if (!row) return;
    if (rowID == 0) {
        size_t k = 0;
        while (k < mRows.size() && mRows[k]) ++k;
        // Ids are 16-bit: index MaxUI - 1 still gives the id MaxUI, but one index further would
        // wrap to 0. The row is disposed of because nobody else holds it.
        if (k >= MaxUI) {
            DISP_Obj(row);
            return;
        }
        rowID = UInt(k + 1);
    }
    if (mRows.size() < rowID) mRows.resize(rowID);
    mRows[rowID - 1] = ZOV::RetainPointer<cTimePerSumRow>::Adopt(row);
}

// Adds a row to the table and, unless line is NilL, to the display order. The free id is looked up
// here and not left to TimePerSum_AddDel_Row, since that method does not report the id it picks,
// while the display order and the caller need it. Answers 0 for a null row or when no id is free.
UInt cTimePeriodSummary::TimePerSum_Add_Row(UInt rowID, Long line, cTimePerSumRow* row) {
    if (!row) return 0;
    if (rowID == 0) {
        size_t k = 0;
        while (k < mRows.size() && mRows[k]) ++k;
        if (k >= MaxUI) {
            W_Bug("cTimePeriodSummary::TimePerSum_Add_Row - no row id left");
            DISP_Obj(row);
            return 0;
        }
        rowID = UInt(k + 1);
    }
    TimePerSum_AddDel_Row(rowID, row);
    if (line != NilL) TimePerSum_Add_DisID(rowID, line);
    return rowID;
}

void cTimePeriodSummary::TimePerSum_Add_DisID(UInt rowID, Long line) {
    if (line >= 1 && size_t(line) <= mDisIDs.size())
        mDisIDs.insert(mDisIDs.begin() + (line - 1), rowID);
    else
        mDisIDs.push_back(rowID);
}

UInt cTimePeriodSummary::TimePerSum_Add_Dflt_TimePerSumRow(Long line, Int unit) {
    return TimePerSum_Add_Row(0, line, TimePerSum_Build_Dflt_TimePerSumRow(unit));
}

// The caller owns the row until it passes it to an add method. The blank sum is added here so that
// the new row has something to show.
cTimePerSumRow* cTimePeriodSummary::TimePerSum_Build_Dflt_TimePerSumRow(Int unit) {
    auto* row = new cTimePerSumRow(mSRpt, unit, this);
    row->TimePerSumRow_Add_Blank_Sum();
    return row;
}

bool cTimePeriodSummary::TimePerSum_Delete_Row(Long line) {
    const UInt id = TimePerSum_Dis_RowID(line);
    cTimePerSumRow* row = TimePerSum_Row(id);
    if (!row) return false;
    // The summary keeps one row: layouts and the views expect one to show.
    const auto rows =
        std::count_if(mRows.begin(), mRows.end(), [](const auto& r) { return r.get() != nullptr; });
    // The count is of rows in the table, not of display lines, so a row kept with NilL as its line
    // counts as well.
    if (rows <= 1) {
        TimePerSum_Alert_No_Delete_Last();
        return false;
    }
    // The font ids live in the row, so their uses are given back before the row pointer is dropped
    // two steps below.
    cFontMap* map = mSRpt ? mSRpt->SRpt_FontMap() : nullptr;
    ReleaseFont(map, row->mValueTInfo);
    ReleaseFont(map, row->mLabelTInfo[0]);
    ReleaseFont(map, row->mLabelTInfo[2]);
    // The line is freed, not erased: erasing would shift the ids of the later rows and break the
    // display order. The id can be given to a row added later.
    mRows[id - 1] = nullptr;
    mDisIDs.erase(mDisIDs.begin() + (line - 1));
    return true;
}

void cTimePeriodSummary::TimePerSum_Move_Row(Long from, Long to) {
    if (from < 1 || size_t(from) > mDisIDs.size()) return;
    const UInt id = mDisIDs[size_t(from - 1)];
    TimePerSum_Add_DisID(id, to);
    const Long old = (to >= 1 && to <= from) ? from + 1 : from;
    mDisIDs.erase(mDisIDs.begin() + (old - 1));
    TimePerSum_Inval();
}

// The copy goes to the top of the display order. Without a report it takes the name of a new row;
// with one, the name is the original's with the copy mark and the first number no other row uses
// at its left label.
void cTimePeriodSummary::TimePerSum_Duplicate_Row(Long line, cSRpt* report) {
    cTimePerSumRow* row = TimePerSum_Dis_Row(line);
    cTimePerSumRow* copy = row ? row->TimePerSumRow_Duplicate() : nullptr;
    if (!copy) return;
    if (!report) {
        copy->mLabels[0] = cStr(kTimePeriodSummarySummaryRowStrings, 9, cStr::kXMLStrings);
    } else {
        const std::u16string mark = U16(cStr(kTimePeriodSummarySummaryRowStrings, 10, cStr::kXMLStrings));
        // The added space lets a plain name join the mark. With a mark M, the label "Costs" gives
        // the base "Costs " and then "Costs M 1"; "Costs M 2" is cut back at its last M to the
        // same base, so marks do not pile up.
        std::u16string base = U16(row->mLabels[0]) + u" ";
        const Long cut = LastIndexOf(base, mark);
        if (cut >= 0) base.resize(size_t(cut));
        // The loop ends because a row can block just one number, so with r rows a free one is
        // found by r + 1 at the latest.
        for (Long n = 1;; ++n) {
            cStr number;
            number.Str_Cat(n);
            const std::u16string candidate = base + mark + u" " + U16(number);
            bool taken = false;
            for (const auto& r : mRows)
                if (r && U16(r->mLabels[0]) == candidate) {
                    taken = true;
                    break;
                }
            if (!taken) {
                copy->mLabels[0].Str_Cpy(candidate.c_str());
                break;
            }
        }
    }
    TimePerSum_Add_Row(0, 1, copy);
}

void cTimePeriodSummary::TimePerSum_Clear_All() { mRows.clear(); }

// Either the left or the right label may match. Rows are searched by id, not by display order, so
// the lowest id wins when names repeat; 0 means no row has the name.
UInt cTimePeriodSummary::TimePerSum_RowID_From_Name(const cStr& name) const {
    for (size_t k = 0; k < mRows.size(); ++k) {
        const cTimePerSumRow* r = mRows[k].get();
        if (!r) continue;
        if (r->mLabels[0].Str_Compare(&name, false) == 0 || r->mLabels[2].Str_Compare(&name, false) == 0)
            return UInt(k + 1);
    }
    return 0;
}

void cTimePeriodSummary::TimePerSum_VDate_For_Deleted_Column(UInt colID) {
    if (!mSRpt) return;
    UInt file = 0, fld = 0;
    mSRpt->SRpt_ColID_FileID_FldID(colID, &file, &fld);
    // A new sum has file 0 and field 0 until they are set, so going on with such a pair would
    // reset sums that never used the deleted column.
    if (file == 0 && fld == 0) return;
    bool reset = false;
    for (auto& r : mRows) {
        if (!r) continue;
        for (auto& s : r->mSums) {
            if (s->mFileID != file || s->mFldID != fld) continue;
            // A count of starting bars.
            s->mKind = 1;
            s->mFileID = 1;
            s->mFldID = 1;
            reset = true;
        }
    }
    // Values are rebuilt once after all sums are reset, and not at all when none used the column.
    if (!reset) return;
    TimePerSum_Regenerate(nullptr, nullptr);
    TimePerSum_Inval();
}

// Counts values over the displayed rows, periods times sums: a row of 12 periods with 2 sums and
// one of 4 periods with 1 sum give 28.
Long cTimePeriodSummary::TimePerSum_Get_NumVals() const {
    Long total = 0;
    for (Long line = 1; line <= TimePerSum_Num_DisLines(); ++line)
        if (const cTimePerSumRow* r = TimePerSum_Dis_Row(line))
            total += r->TimePerSumRow_Num_Values(mSRpt) * r->TimePerSumRow_Num_Sums();
    return total;
}

// ---- Virtual operations of the base ----

void cTimePeriodSummary::TimePerSum_DblClick_SumLine(Point, Long) {}
void cTimePeriodSummary::TimePerSum_ShowFormat() {}

void cTimePeriodSummary::TimePerSum_Alert_No_Delete_Last() {
    W_Bug("cTimePeriodSummary::TimePerSum_Alert_No_Delete_Last - Cant delete the last one");
}

// TimePerSum_Analyze_Point asks this first; a true answer makes it look for a place to insert a
// row before it considers resizing.
bool cTimePeriodSummary::TimePerSum_Insert_Set(Point, const rTimePerSumA& hit) {
    return (hit.keyBits & kOptionBit) != 0;
}

bool cTimePeriodSummary::TimePerSum_Move_Set(Point, const rTimePerSumA& hit) {
    return (hit.keyBits & kShiftBit) != 0;
}

void cTimePeriodSummary::TimePerSum_Generate() { TimePerSum_Regenerate(nullptr, nullptr); }

void cTimePeriodSummary::TimePerSum_Regenerate(const rMoment*, const rMoment*) {
    W_Bug("cTimePeriodSummary::TimePerSum_Regenerate");
    for (Long n = 1; n <= TimePerSum_Num_DisLines(); ++n) {
        cTimePerSumRow* r = TimePerSum_Dis_Row(n);
        if (!r) continue;
        const Long c = r->TimePerSumRow_Num_Values(mSRpt);
        // The period count depends on the row's unit, so the tables of each row are sized
        // separately, before the puts below. This also clears values of periods that are no longer
        // shown.
        r->TimePerSumRow_Init_Values(c);
        for (Long s = 1; s <= r->TimePerSumRow_Num_Sums(); ++s)
            for (Long k = 1; k <= c; ++k) r->TimePerSumRow_Put_Double(s, k, Double(k) * Double(n));
    }
    // TimePerSum_Inval_Calc and TimePerSum_Set_Suspended read this flag to tell whether a redraw
    // is due.
    mValuesChanged = true;
}

Long cTimePeriodSummary::TimePerSum_Insert_Row(Long line) {
    if (line == -1) {
        Long item = 0, sub = 0;
        line = mSRE && mSRE->SRE_Get_Sel_Cell(kKindLine, 1, &item, &sub) && item > 0 ? item + 1 : 1;
    }
    // A refusal here stops the insert while the rows are still unchanged.
    if (!SumHost_ENT_CUR_Util_SEL()) return 0;
    SumHost_UNDO_CUR_Util_SEL();
    const UInt id = TimePerSum_Add_Row(0, line, TimePerSum_Build_Dflt_TimePerSumRow(NilI));
    if (id == 0) return 0;
    TimePerSum_Regenerate(nullptr, nullptr);
    if (mSRpt) mSRpt->SRpt_VDate_All_SREs(1, 1);
    const Long shown = line >= 1 && line <= TimePerSum_Num_DisLines() ? line : TimePerSum_Num_DisLines();
    TimePerSum_Sel_Line(1, shown);
    return id;
}

// ---- Sizes and refresh ----

Int cTimePeriodSummary::TimePerSum_Dis_RowHth(Long line) const {
    const cTimePerSumRow* r = TimePerSum_Dis_Row(line);
    return r ? r->mHeight : Int(0);
}

Long cTimePeriodSummary::TimePerSum_Dis_TotHth() const {
    Long total = 0;
    for (Long line = 1; line <= TimePerSum_Num_DisLines(); ++line) total += TimePerSum_Dis_RowHth(line);
    return total;
}

void cTimePeriodSummary::TimePerSum_Set_RowHth(Long line, Int height, Int kind1, Int kind2) {
    cTimePerSumRow* r = TimePerSum_Dis_Row(line);
    // An unchanged height stops here and spares the report's views a refresh.
    if (!r || r->mHeight == height) return;
    r->mHeight = height;
    if (mSRpt) mSRpt->SRpt_VDate_All_SREs(kind1, kind2);
}

// Takes top and bottom from r and asks the editor for the left and right edges. A section or
// timeline the editor does not have becomes an empty rectangle, which the drawing code takes as
// nothing to draw.
void cTimePeriodSummary::TimePerSum_VDate(const Rect& r) {
    mRect = r;
    for (Int s = 0; s < 3; ++s) {
        Int left = 0, right = 0;
        mSectionRect[s] = mSRE && mSRE->SRE_Section_LR(s, &left, &right) ? Rect{r.top, left, r.bottom, right}
                                                                         : Rect{0, 0, 0, 0};
    }
    Int left = 0, right = 0;
    mValueRect = mSRE && mSRE->SRE_Timeline_LR(&left, &right) ? Rect{r.top, left, r.bottom, right} : NoRect();
    // The second call overwrites left and right with the line area's edges; the timeline call
    // before it only makes sure that there is a timeline.
    mLineAreaRect = mSRE && mSRE->SRE_Timeline_LR(&left, &right) && mSRE->SRE_LineArea_LR(&left, &right)
                        ? Rect{r.top, left, r.bottom, right}
                        : NoRect();
}

void cTimePeriodSummary::TimePerSum_Inval() {
    if (mSRE) mSRE->invalidateRect(mRect);
}

// Redraws the value area only. With onlyChanged set, nothing happens unless values were
// regenerated since the last draw.
void cTimePeriodSummary::TimePerSum_Inval_Calc(bool onlyChanged) {
    if (mSRE && (!onlyChanged || mValuesChanged)) mSRE->invalidateRect(mValueRect);
}

void cTimePeriodSummary::TimePerSum_Send_VDate_Message(Int kind1, Int kind2) {
    if (mSRpt) mSRpt->SRpt_VDate_All_SREs(kind1, kind2);
}

// Asking for the state that already holds does nothing, not even a regeneration.
void cTimePeriodSummary::TimePerSum_Set_Suspended(bool suspended, bool regenerate, bool redraw) {
    if (suspended == mSuspended) return;
    // Resuming clears the flag before the work and suspending sets it after, so regeneration and
    // redraw run with mSuspended false in both directions.
    if (!suspended) mSuspended = false;
    if (regenerate) TimePerSum_Regenerate(nullptr, nullptr);
    if (redraw && mValuesChanged) TimePerSum_Inval_Calc(false);
    if (suspended) mSuspended = true;
}

// ---- Text attributes and labels ----

rTInfo cTimePeriodSummary::TimePerSum_Get_Row_TInfo(Long line) const {
    const cTimePerSumRow* r = TimePerSum_Dis_Row(line);
    return r ? r->mValueTInfo : Default_TInfo();
}

bool cTimePeriodSummary::TimePerSum_Set_Row_TInfo(Long line, const rTInfo& attrs, cFontMgr* fontMgr,
                                                  Int mode) {
    cTimePerSumRow* r = TimePerSum_Dis_Row(line);
    if (!r) return false;
    // Without a font manager the attributes are compared and copied as they are; with one, the
    // host does both and gets the report's font map. Either way the answer tells whether something
    // changed.
    if (!fontMgr) {
        const bool changed = !EQUAL_TInfo(r->mValueTInfo, attrs);
        r->mValueTInfo = attrs;
        return changed;
    }
    return SumHost_Compare_and_Set_TInfo(attrs, &r->mValueTInfo, mSRpt ? mSRpt->SRpt_FontMap() : nullptr,
                                         mode);
}

void cTimePeriodSummary::TimePerSum_Label_TInfo(Long line, Int section, rTInfo* out) const {
    if (out) *out = TimePerSum_Get_Label_TInfo(line, section);
}

// Only sections 0 and 2 have labels. Section 1, or a line without a row, gets a fixed default, so
// callers need no null test.
rTInfo cTimePeriodSummary::TimePerSum_Get_Label_TInfo(Long line, Int section) const {
    const cTimePerSumRow* r = TimePerSum_Dis_Row(line);
    if (r && (section == 0 || section == 2)) return r->mLabelTInfo[section];
    return Make_TInfo(0, 10, 0, 1, 0, cZOVColor::black);
}

bool cTimePeriodSummary::TimePerSum_Set_Label_TInfo(Long line, Int section, const rTInfo& attrs,
                                                    cFontMgr* fontMgr, Int mode) {
    cTimePerSumRow* r = TimePerSum_Dis_Row(line);
    rTInfo* target = r ? r->TimePerSumRow_Label_TInfo(section) : nullptr;
    // Null here means no row at the line or a section without a label.
    if (!target) return false;
    bool changed;
    if (!fontMgr) {
        changed = !EQUAL_TInfo(*target, attrs);
        *target = attrs;
    } else {
        changed = SumHost_Compare_and_Set_TInfo(attrs, target, mSRpt ? mSRpt->SRpt_FontMap() : nullptr, mode);
    }
    // While a label is being edited, the open text has its own copy of the attributes and its own
    // rectangle, so both are renewed along with the row.
    if (changed && mSRE && mSRE->SRE_Has_TE() && mSRE->SRE_SelItemKind() == kKindLabel) {
        mSRE->SRE_TE_Reset_TEInfo(*target);
        TimePerSum_VDate_LabelTE_Rect(true);
    }
    return changed;
}

void cTimePeriodSummary::TimePerSum_Get_Label_Str(Long line, Int section, cStr* out) const {
    if (!out) return;
    if (const cTimePerSumRow* r = TimePerSum_Dis_Row(line))
        r->TimePerSumRow_LabelStr(section, out);
    else
        out->Str_Cpy();
}

// Reads the first selected cell, whose item is the display line and whose sub-item is the section.
// The outputs may be null and are written only when the answer is true.
bool cTimePeriodSummary::LabelSelected(Long* line, Int* section) const {
    if (!mSRE || mSRE->SRE_SelItemKind() != kKindLabel) return false;
    Long item = 0, sub = 0;
    if (!mSRE->SRE_Get_Sel_Cell(kKindLabel, 1, &item, &sub)) return false;
    if (line) *line = item;
    if (section) *section = Int(sub);
    return true;
}

// The current selection has to be ended first, and a refusal leaves it in place. The new one is
// set before the text edit opens, because TimePerSum_VDate_LabelTE_Rect and
// TimePerSum_Enter_Label_Str find the edited label through the selection.
bool cTimePeriodSummary::TimePerSum_Sel_LabelTE(Long line, Int section, Long selStart, Long selEnd) {
    if (!mSRE || !SumHost_ENT_CUR_Util_SEL()) return false;
    mSRE->SRE_Set_Sel(kKindLabel, 1, line, section);
    TimePerSum_New_LabelTE(line, section, selStart, selEnd);
    if (mSRE->SRE_Active()) {
        mSRE->SRE_Activate_Sel();
        mSRE->SRE_VDate_Menus_For_Sel();
    }
    return true;
}

void cTimePeriodSummary::TimePerSum_New_LabelTE(Long line, Int section, Long selStart, Long selEnd) {
    if (!mSRE) return;
    cStr text;
    TimePerSum_Get_Label_Str(line, section, &text);
    mSRE->SRE_New_TE(TimePerSum_Cell_Rect(kKindLabel, line, section, false), text,
                     TimePerSum_Get_Label_TInfo(line, section), selStart, selEnd);
}

// Fits the open label edit to its cell again after the layout or the attributes changed; does
// nothing when no label is being edited.
void cTimePeriodSummary::TimePerSum_VDate_LabelTE_Rect(bool activate) {
    Long line = 0;
    Int section = 0;
    if (!mSRE || !mSRE->SRE_Has_TE() || !LabelSelected(&line, &section)) return;
    mSRE->SRE_TE_Set_Rect(TimePerSum_Cell_Rect(kKindLabel, line, section, false), activate);
}

// Stores the text of an open label edit in its row. The answer is true even when there was nothing
// to store, so it does not tell whether a label changed.
bool cTimePeriodSummary::TimePerSum_Enter_Label_Str() {
    Long line = 0;
    Int section = 0;
    if (mSRE && mSRE->SRE_Has_TE() && LabelSelected(&line, &section)) {
        cStr text;
        mSRE->SRE_TE_Text(&text);
        if (cTimePerSumRow* r = TimePerSum_Dis_Row(line)) r->TimePerSumRow_Enter_Label_Str(section, text);
    }
    return true;
}

// ---- Cells ----

Rect cTimePeriodSummary::TimePerSum_Line_TBRect(Long line) const {
    Rect r = mRect;
    // An unknown line gives a rectangle of no height, which counts as empty.
    if (line < 1 || line > TimePerSum_Num_DisLines() || !TimePerSum_Dis_Row(line)) {
        r.top = r.bottom = 0;
        return r;
    }
    Long top = mRect.top;
    for (Long l = 1; l < line; ++l) top += TimePerSum_Dis_RowHth(l);
    r.top = Int(std::clamp<Long>(top, -MaxI, MaxI));
    r.bottom = Int(std::clamp<Long>(top + TimePerSum_Dis_RowHth(line) + 1, -MaxI, MaxI));
    return r;
}

Rect cTimePeriodSummary::TimePerSum_Cell_Rect(Int kind, Long line, Int section, bool inset) const {
    Rect r;
    switch (kind) {
    case kKindValues:
        r = mValueRect;
        break;
    case kKindLabel:
    case kKindSection:
        r = TimePerSum_Section_Rect(section);
        break;
    case kKindLine:
        r = mRect;
        break;
    default:
        return NoRect();
    }
    if (line > 0) {
        const Rect tb = TimePerSum_Line_TBRect(line);
        r.top = tb.top;
        r.bottom = tb.bottom;
    }
    if (inset && !Empty_Rect(r)) INSET_RECT(&r, 1, 1);
    return r;
}

// r limits where the point may be, but the rows are measured from the summary's own top. Answers
// false for a point below the last row.
bool cTimePeriodSummary::TimePerSum_Find_LineNum(Point p, const Rect& r, Long* line) const {
    if (!PT_IN_RECT(p, r)) return false;
    Long top = mRect.top;
    for (Long l = 1; l <= TimePerSum_Num_DisLines(); ++l) {
        top += TimePerSum_Dis_RowHth(l);
        if (top >= p.v) {
            if (line) *line = l;
            return true;
        }
    }
    return false;
}

// ---- Selection and the mouse ----

void cTimePeriodSummary::TimePerSum_Sel_Line(Int mode, Long line) {
    if (mSRE) mSRE->SRE_Sel_Item(kKindLine, mode, line, 0);
}

void cTimePeriodSummary::TimePerSum_Mouse_Sel_Line(Point p, UInt modifiers, Int mode, Long line) {
    if (mSRE) mSRE->SRE_Mouse_Sel_Item(p, modifiers, kKindLine, mode, line, 0);
}

// Finds what a press at the point would do: 1 resizes a row, 3 selects in the value area, 4
// inserts a row, 5 edits a label. The order of the tests matters, as a point near a row boundary
// also lies in a value or label cell. A point inside the summary answers true even when no action
// fits.
bool cTimePeriodSummary::TimePerSum_Analyze_Point(Point p, Int mode, rTimePerSumA* hit) {
    if (!mSRE || !hit || !PT_IN_RECT(p, mRect)) return false;
    *hit = rTimePerSumA();
    hit->mode = mode;
    hit->keyBits = mSRE->SRE_Set_SREA_KeyBits(mode);
    const Long n = TimePerSum_Num_DisLines();
    // The boundary above line j: the summary top for line 1, else the bottom of line j - 1.
    auto boundary = [this](Long j) {
        Long y = mRect.top;
        for (Long l = 1; l < j; ++l) y += TimePerSum_Dis_RowHth(l);
        return y;
    };
    // A band of five around the boundary: for 136 it takes 134 to 138. Where low rows make bands
    // overlap, the upper boundary wins because it is tried first.
    auto inBand = [&p](Long y) { return p.v >= y - 2 && p.v < y + 3; };
    if (TimePerSum_Insert_Set(p, *hit)) {
        // Runs to n + 1 so that a row can also be inserted below the last one.
        for (Long j = 1; j <= n + 1; ++j)
            if (inBand(boundary(j))) {
                hit->actionType = 4;
                hit->cursor = 508;
                hit->line = j;
                return true;
            }
    }
    if (!SumHost_ContextClick() && !SumHost_Blocks_Row_Resize() &&
        !CUREVENT_KEY_DOWN(kTimePeriodSummaryOptionKey)) {
        for (Long j = 1; j <= n; ++j)
            if (inBand(boundary(j))) {
                hit->actionType = 1;
                hit->cursor = 502;
                hit->line = j;
                return true;
            }
    }
    Long line = 0;
    if (TimePerSum_Find_LineNum(p, mValueRect, &line)) {
        hit->actionType = 3;
        hit->cursor = 509;
        hit->line = line;
        return true;
    }
    // Section 1 is left out because it has no labels.
    for (Int s : {0, 2})
        if (TimePerSum_Find_LineNum(p, mSectionRect[s], &line)) {
            hit->actionType = 5;
            hit->cursor = 1;
            hit->line = line;
            hit->section = s;
            return true;
        }
    return true;
}

// Shows the cursor for the action a press would start, using the same analysis as
// TimePerSum_Mouse. A cursor of 0 leaves the current one alone.
bool cTimePeriodSummary::TimePerSum_Cursor(Point p) {
    rTimePerSumA hit;
    const bool in = TimePerSum_Analyze_Point(p, 1, &hit);
    if (in && hit.cursor != 0) SET_CURSOR(hit.cursor);
    return in;
}

bool cTimePeriodSummary::TimePerSum_Mouse(Point p, UInt modifiers) {
    rTimePerSumA hit;
    if (!TimePerSum_Analyze_Point(p, 2, &hit)) return false;
    switch (hit.actionType) {
    case 1:
        TimePerSum_Track_Sz_Row(p, hit);
        break;
    case 3:
        // mSRE needs no test here, since the analysis answers false without an editor.
        mSRE->SRE_Track_Sel_Item(p, modifiers, kKindValues, hit.line, 0);
        break;
    case 4:
        W_Bug("cTimePeriodSummary::TimePerSum_Mouse - ATyp_InsSumLine");
        TimePerSum_Track_Ins_Row(p, hit);
        break;
    case 5:
        W_Bug("cTimePeriodSummary::TimePerSum_Mouse - ATyp_SelLabelTE");
        TimePerSum_Track_LabelTE(p, modifiers, hit);
        break;
    default:
        break;
    }
    return true;
}

void cTimePeriodSummary::TimePerSum_Track_Sz_Row(Point p, const rTimePerSumA& hit) {
    if (mSRE) mSRE->SRE_Track_TimePerSumHeight(hit.line, p);
}

void cTimePeriodSummary::TimePerSum_Track_Sel_Line(Point p, UInt modifiers, const rTimePerSumA& hit) {
    if (mSRE) mSRE->SRE_Track_Sel_Item(p, modifiers, kKindLine, hit.line, 0);
}

void cTimePeriodSummary::TimePerSum_Track_Ins_Row(Point, const rTimePerSumA& hit) {
    if (!mSRE) return;
    // Insertion asks to end the selection by itself; this earlier request is made only when a
    // summary graph is selected and no text edit is open.
    if (!mSRE->SRE_Has_TE() && mSRE->isAnySummaryGraphSelected() && !SumHost_ENT_CUR_Util_SEL()) return;
    TimePerSum_Insert_Row(hit.line);
    mSRE->SRE_SaveCurLayout();
}

void cTimePeriodSummary::TimePerSum_Track_LabelTE(Point p, UInt modifiers, const rTimePerSumA& hit) {
    if (!mSRE) return;
    const bool context = SumHost_ContextClick();
    Long line = 0;
    Int section = 0;
    // A press in the label already being edited must not open it again, or the text typed so far
    // would be replaced by the stored label. It just goes to the open text below.
    const bool already = LabelSelected(&line, &section) && line == hit.line && section == hit.section;
    if (!already) TimePerSum_Sel_LabelTE(hit.line, Int(hit.section), 0, context ? 32000 : 0);
    if (!context) {
        SET_CURSOR(1);
        mSRE->SRE_TE_Mouse(p, modifiers);
    }
}

// Answers the selected display lines in ascending order without repeats; TimePerSum_Track_MoveRow
// corrects line numbers as it goes and depends on both.
std::vector<Long> cTimePeriodSummary::SelectedLines() const {
    std::vector<Long> lines;
    if (!mSRE) return lines;
    Long item = 0, sub = 0;
    for (Long k = 1; k <= TimePerSum_Num_DisLines() && mSRE->SRE_Get_Sel_Cell(kKindLine, k, &item, &sub); ++k)
        if (item >= 1 && item <= TimePerSum_Num_DisLines()) lines.push_back(item);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

void cTimePeriodSummary::TimePerSum_Track_MoveRow(Point p, UInt modifiers, const rTimePerSumA& hit) {
    if (!mSRE || !SumHost_ENT_CUR_Util_SEL()) return;
    if (SumHost_ContextClick()) {
        SET_CURSOR(0);
        return;
    }
    // Taken before the drag, so the lines to move are those selected when it began.
    std::vector<Long> selected = SelectedLines();
    SET_CURSOR(706);
    Rect outline = TimePerSum_Cell_Rect(kKindLine, hit.line, 0, false);
    outline.left = mLineAreaRect.left;
    Point release{0, 0};
    // When no drag came about, the press counts as a plain selection of the row.
    if (!mSRE->SRE_Track_Rectangle(outline, p, kKindValues, &release)) {
        mSRE->SRE_Track_Sel_Item(p, modifiers, kKindLine, hit.line, 0);
        return;
    }
    const Rect bounds = mSRE->SRE_Bounds();
    // A release more than 20 outside the editor's bounds cancels the move.
    if (release.h < bounds.left - 20 || release.h > bounds.right + 20 || release.v < bounds.top - 20 ||
        release.v > bounds.bottom + 20)
        return;
    // Below the last line the lines go to the end of the display order, which is what moves.
    const Long count = TimePerSum_Num_DisLines();
    // The line the rows go before, in the numbering from before the move. A release on row 3 gives
    // 4, one above the summary gives 1, and one below the last row gives count + 1. The left edge
    // of the summary replaces the horizontal position, so only the height of the release matters.
    Long target;
    Long under = 0;
    if (release.v < mRect.top)
        target = 1;
    else if (TimePerSum_Find_LineNum(Point{release.v, mRect.left}, mRect, &under))
        target = under + 1;
    else
        target = count + 1;
    // Counted before the moves, since it tells where the moved block starts.
    const Long above =
        Long(std::count_if(selected.begin(), selected.end(), [target](Long l) { return l < target; }));
    Long moved = 0, j = 0;
    for (Long line : selected) {
        if (line < target) {
            TimePerSum_Move_Row(line - moved, target);
            ++moved;
        } else {
            // After the lines moved down from above, so that the lines keep their order.
            TimePerSum_Move_Row(line, target + j);
            ++j;
        }
    }
    for (Long k = 0; k < Long(selected.size()); ++k)
        mSRE->SRE_Flag_Item_Sel(kKindLine, true, true, target - above + k, 0);
    mSRE->SRE_SaveCurLayout();
    mSRE->SRE_VDate_Menus_For_Sel();
}

// ---- Spelling ----

namespace {
// Connects the spelling check to one label: a problem is shown by selecting it in the label's text
// edit, and a correction is stored in the row. It keeps a reference to the summary, so it must not
// outlive it. The row is looked up by line at each replacement, so a row that is gone is skipped.
class cLabelSpellCallbacks : public ISpellCallbacks {
public:
    cLabelSpellCallbacks(cTimePeriodSummary& summary, Long line, Int section)
        : mSummary(summary), mLine(line), mSection(section) {}
    void Spell_Problem(Long start, Long length) override {
        ISummaryEditor* e = mSummary.TimePerSum_SRE();
        // The checker gives a start and a length, while the selection takes a start and an end:
        // start 4 and length 3 select 4 to 7.
        if (e && e->SRE_Shows_Section(mSection))
            mSummary.TimePerSum_Sel_LabelTE(mLine, mSection, start, start + length);
    }
    void Spell_Replace(const cStr& corrected) override {
        if (cTimePerSumRow* r = mSummary.TimePerSum_Dis_Row(mLine))
            r->TimePerSumRow_Enter_Label_Str(mSection, corrected);
    }

private:
    cTimePeriodSummary& mSummary;
    Long mLine;
    Int mSection;
};
}  // namespace

// Sets stopped when the checker breaks off and otherwise leaves it as it was, so the caller has to
// start it at false. An empty label is passed over.
bool cTimePeriodSummary::checkSpellingForLabel(ISpellMgr* spelling, Long line, Int section, bool* stopped) {
    cStr text, result;
    TimePerSum_Get_Label_Str(line, section, &text);
    if (text.Str_Empty()) return true;
    cLabelSpellCallbacks callbacks(*this, line, section);
    if (!spelling->SpellMgr_Check(text, result, &callbacks)) *stopped = true;
    return true;
}

bool cTimePeriodSummary::checkSpelling(ISpellMgr* spelling) {
    if (!spelling || !SumHost_ENT_CUR_Util_SEL()) return false;
    bool stopped = false;
    for (Long line = 1; line <= TimePerSum_Num_DisLines() && !stopped; ++line) {
        if (!TimePerSum_Dis_Row(line)) return false;
        // Left labels are checked only if the report has columns in its left locked part, and
        // right labels only if it has some in the right; without a report no label is checked.
        if (mSRpt && mSRpt->SRpt_NumLLckCols() > 0) checkSpellingForLabel(spelling, line, 0, &stopped);
        if (!stopped && mSRpt && mSRpt->SRpt_NumRLckCols() > 0)
            checkSpellingForLabel(spelling, line, 2, &stopped);
    }
    return true;
}

// ---- Drawing ----

void cTimePeriodSummary::TimePerSum_Draw_Background(ZOV::DrawingContext& dc) {
    ZOV::TextLayoutManager::StateSaver saved(dc);
    dc.setLegacyColor(cZOVColor::white, 1.0f);
    dc.fillRectangle(ZOV::Rectangle(mRect));
}

void cTimePeriodSummary::TimePerSum_Draw(ZOV::DrawingContext& dc) {
    // Cleared before drawing, so a regeneration that happens later marks the values as changed
    // again.
    mValuesChanged = false;
    if (!mSRE) return;
    ZOV::TextLayoutManager::StateSaver saved(dc);
    dc.resetBrushState();
    dc.clipToRectangle(ZOV::Rectangle(mRect));
    // The values come last, so that bars and lines lie over the grid. The drawing methods called
    // here use mSRE without testing it and rely on the check above.
    TimePerSum_Draw_Frame(dc);
    TimePerSum_Draw_Lines(dc);
    TimePerSum_Draw_Labels(dc);
    TimePerSum_Draw_Values(dc);
}

void cTimePeriodSummary::TimePerSum_Draw_Frame(ZOV::DrawingContext& dc) {
    ZOV::TextLayoutManager::StateSaver saved(dc);
    mSRE->setDrawingContextForGridlineDrawing(dc);
    // Right and bottom edges lie just outside a rectangle, so the last line inside is one less: a
    // value area from 200 to 500 gets its edges at 200 and 499.
    const Long top = mRect.top, bottom = mRect.bottom - 1;
    // A section or a timeline the editor does not have has no edge to draw.
    const std::pair<const Rect*, Long> edges[] = {{&mSectionRect[0], mSectionRect[0].right - 1},
                                                  {&mSectionRect[2], mSectionRect[2].left},
                                                  {&mValueRect, mValueRect.left},
                                                  {&mValueRect, mValueRect.right - 1}};
    for (const auto& [r, x] : edges)
        if (!Empty_Rect(*r)) dc.strokeLine(TimePeriodSummaryAt(x, top), TimePeriodSummaryAt(x, bottom));
}

void cTimePeriodSummary::TimePerSum_Draw_Lines(ZOV::DrawingContext& dc) {
    const Long n = TimePerSum_Num_DisLines();
    // Lines are drawn between rows only, so a single row needs none, and n rows get n - 1.
    if (n < 2) return;
    ZOV::TextLayoutManager::StateSaver saved(dc);
    mSRE->setDrawingContextForGridlineDrawing(dc);
    const Rect& v = mValueRect;
    const Rect& s1 = mSectionRect[1];
    Long y = mRect.top - mSRE->SRE_VertOffset();
    for (Long line = 1; line < n; ++line) {
        y += TimePerSum_Dis_RowHth(line);
        // One line across the summary is drawn in pieces: the value area, the parts of section 1
        // on either side of it, and the two label sections. Pieces without width are dropped by
        // the test below.
        const std::pair<Long, Long> spans[] = {{v.left, v.right - 1},
                                               {s1.left, v.left - 1},
                                               {v.right, s1.right - 1},
                                               {mSectionRect[0].left, mSectionRect[0].right - 1},
                                               {mSectionRect[2].left, mSectionRect[2].right - 1}};
        for (const auto& [a, b] : spans)
            if (b > a) dc.strokeLine(TimePeriodSummaryAt(a, y), TimePeriodSummaryAt(b, y));
    }
}

void cTimePeriodSummary::TimePerSum_Draw_Labels(ZOV::DrawingContext& dc) {
    if (!mSRE->SRE_Shows_TimePerSum() || !mSRpt) return;
    for (Int s : {0, 2}) {
        if (!mSRE->SRE_Shows_Section(s)) continue;
        const Rect& section = mSectionRect[s];
        const Long width = s == 0 ? mSRpt->SRpt_Wth_LLck_Cols(1) : mSRpt->SRpt_Wth_RLck_Cols(0);
        // A section scrolled sideways starts left of its rectangle, so the cell may reach past the
        // section; the section rectangle is passed along with the cell when the text is drawn.
        const Long left = section.left - mSRE->SRE_Section_HorizOffset(s);
        Long top = section.top;
        for (Long line = 1; line <= TimePerSum_Num_DisLines(); ++line) {
            const cTimePerSumRow* r = TimePerSum_Dis_Row(line);
            const Int h = TimePerSum_Dis_RowHth(line);
            if (r && !r->mLabels[s].Str_Empty()) {
                const Rect cell{Int(top), Int(left), Int(std::min<Long>(top + h + 1, MaxI)),
                                Int(std::min<Long>(left + width + 1, MaxI))};
                // A copy, so the alignment forced for drawing does not change the row's stored
                // attributes.
                rTInfo attrs = r->mLabelTInfo[s];
                attrs.vAlign = 1;
                SumHost_TE_Draw_TE_Text(dc, attrs, CALC_EInfo(dc, attrs), cell, section, true, r->mLabels[s]);
            }
            top += h;
        }
    }
}

void cTimePeriodSummary::TimePerSum_Draw_Values(ZOV::DrawingContext& dc) {
    if (Empty_Rect(mValueRect)) return;
    const Long originX = mValueRect.left - mSRE->SRE_Timeline_HorizOffset();
    Long top = mValueRect.top - mSRE->SRE_VertOffset();
    const Long first = mSRE->SRE_First_Timeline_Col();
    for (Long line = 1; line <= TimePerSum_Num_DisLines(); ++line) {
        cTimePerSumRow* r = TimePerSum_Dis_Row(line);
        if (!r) continue;
        // The band runs from the scrolled start of the timeline, which may lie left of the value
        // area, to the area's right edge. With the area's top at 100, a scroll offset of 50 and
        // two rows of 36, the bands are 50 to 87 and 86 to 123: the first is out of view and the
        // second is clipped to start at 100.
        const Rect band{Int(std::clamp<Long>(top, -MaxI, MaxI)), Int(std::clamp<Long>(originX, -MaxI, MaxI)),
                        Int(std::clamp<Long>(top + r->mHeight + 1, -MaxI, MaxI)), mValueRect.right};
        Rect clip{0, 0, 0, 0};
        // Rows scrolled out of view are not walked, but the top still moves on below, so later
        // rows keep their place. Sums are drawn in their order, later ones over earlier ones.
        if (SECT_RECT(band, mValueRect, &clip))
            for (Long k = 1; k <= r->TimePerSumRow_Num_Sums(); ++k) {
                c_TimePerSumLineItr walk(dc, this, r, k, band, clip, first);
                walk.Iterator_Main();
            }
        // The band includes the shared boundary line, so the next row starts one above its bottom.
        top = band.bottom - 1;
    }
}
