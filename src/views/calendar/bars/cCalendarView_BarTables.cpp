// The calendar's per-week bar tables: which bars touch which week, their rectangles there and
// their stacking, the label texts and the heights that show every bar, and the bar reads of the
// document.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/geom/Geometry.h"
#include "core/table/cVLT.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/bars/CalViewBarStacking.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/gantt/ActivityItemTable.h"

namespace {

// Decides which bars belong to which week and keeps, for each week, a map of their rectangles and
// a list of their order. CalBarMgr_Build_Weekly_BarTbls enters the bars with null rectangles,
// CalBarMgr_Calculate_RectsForBarInWeek fills in the unstacked ones, and StackBarsInRow then moves
// them apart; each step relies on the one before. Labels and milestone types come from mBarData,
// which must be filled before the last two steps. The remaining methods measure the finished
// tables or read single values of a bar from the document.
constexpr Long kCalBarTbl_DaysAWeek = 7;
// Bar-style field of a bar, and the style header whose first value is the style's kind.
constexpr UInt kCalBarTbl_BarStyleFld = 26;
constexpr UInt kCalBarTbl_StyleHeaderFld = 16;
// The separator between label values.
constexpr char16_t kCalBarTbl_LabelSeparator[] = u", ";

// floor(a / b) for b > 0, in 64 bits: the days of empty moments lie far below the grid.
int64_t CalBarTbl_FloorDiv(int64_t a, int64_t b) {
    // Division truncates towards zero, so a negative value with a remainder needs one less: -1 / 7
    // gives 0 and becomes -1, while -7 / 7 is already right.
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

// ---- The tables ----

void cCalendarView::CalBarMgr_Clear_BarTbls() {
    // The three containers describe the same bars and are emptied together. Afterwards the build
    // does nothing until mWeekBarAreas has been given its weeks again.
    mWeekBarAreas.clear();
    mWeekBarOrder.clear();
    mBarData.clear();
}

// The result points into mWeekBarAreas and is valid only until that table is cleared or resized.
// It is null for a day outside the grid.
const cCalendarView::WeekBarAreas* cCalendarView::CalBarMgr_Get_BarTblForWeekContaining(Long day) const {
    if (!mActiveProps || day == NilL) return nullptr;
    const int64_t row = CalBarTbl_FloorDiv(int64_t(day) - CalViewUtil_GridStartDay(), kCalBarTbl_DaysAWeek);
    if (row < 0 || row >= int64_t(mWeekBarAreas.size()) || row >= int64_t(mActiveProps->RowCount()))
        return nullptr;
    return &mWeekBarAreas[size_t(row)];
}

// Reads the dates from the document and returns the first row and one past the last, clipped to
// the grid. In six rows, a bar covering weeks -2 to 1 gives (0, 2). A bar without dates, or wholly
// before the grid, gives (MaxL, NilL).
std::pair<Long, Long> cCalendarView::BarRowRange(Long bar) const {
    const std::pair<Long, Long> none{MaxL, NilL};
    if (!mActiveProps) return none;
    rMoment ss, sf, rs, rf;
    Int milestone = 0;
    CalBarMgr_Get_Moms_FromDB(bar, &ss, &sf, &rs, &rf, &milestone);
    // One differing end is enough to switch both ends to the revised pair; scheduled and revised
    // dates are not mixed.
    const bool revised =
        !cDateTime::DateTime_Equal_Moment(rs, ss) || !cDateTime::DateTime_Equal_Moment(rf, sf);
    const rMoment& start = revised ? rs : ss;
    const rMoment& finish = revised ? rf : sf;
    const int64_t gridStart = CalViewUtil_GridStartDay();
    auto week = [&](const rMoment& m) {
        return CalBarTbl_FloorDiv(int64_t(m.day) - gridStart, kCalBarTbl_DaysAWeek);
    };
    int64_t first = 0, last = 0;
    if (start.isEmpty()) {
        if (finish.isEmpty()) return none;
        first = last = week(finish);
    } else {
        first = week(start);
        // A milestone stays in the week of its start even if its finish lies later, in keeping
        // with its layout, which uses a single moment.
        last = (milestone != 0 || finish.isEmpty()) ? first : week(finish);
    }
    const int64_t rows = mActiveProps->RowCount();
    // A start in the week just after the grid passes this test and gives an empty range of two
    // equal numbers, which callers have to expect besides the (MaxL, NilL) pair.
    if (last < 0 || first > rows) return none;
    return {Long(std::max<int64_t>(first, 0)), Long(std::min<int64_t>(last + 1, rows))};
}

// Needs mWeekBarAreas and mWeekBarOrder sized beforehand, with at least as many weeks as the
// calendar has rows, because BarRowRange clips to the row count and the rows index both tables
// directly.
void cCalendarView::CalBarMgr_Build_Weekly_BarTbls() {
    cVPlnSRpt* report = mSchedSRpt;
    if (!mActiveProps || !report || !mDocument || mWeekBarAreas.empty()) return;
    const Long rows = Long(mWeekBarAreas.size());
    const bool withSummaries = mActiveProps->mShowSummaryBars != 0;
    const Long lines = report->SRpt_RecDisTbl_NumLines();
    // Report lines count from 1. Their order becomes the order of the bars within a week, and so
    // decides which bar is placed first when they are stacked.
    for (Long line = 1; line <= lines; ++line) {
        const UInt activity = report->SRpt_RecDisTbl_RecID(line);
        for (const auto& [kind, bar] : ActivityItemTable_Read(mDocument, activity)) {
            // An activity's item table can hold other kinds of items, so everything that is not a
            // bar is passed over.
            if (UInt(kind) != kBarsFile || bar == 0) continue;
            if (!withSummaries && mDocument->isSummaryBar(bar)) continue;
            if (CalBarMgr_Get_Hidden_FromDB(bar)) continue;
            const auto [first, end] = BarRowRange(bar);
            // The first test also catches a bar without a range, whose first row is MaxL.
            if (first >= rows || end <= 0 || end == first) continue;
            for (Long row = first; row < end; ++row) {
                // A bar listed twice in an item table is still one entry of its weeks.
                if (!mWeekBarAreas[size_t(row)].emplace(Long(bar), rBarAreas{1, NullRect, NullRect}).second)
                    continue;
                mWeekBarOrder[size_t(row)].push_back(Long(bar));
            }
        }
    }
}

// Stores the rectangles as if the bar were alone in its week. This replaces the whole entry,
// including a stacked position and the shown flag, so the row has to be stacked again afterwards.
void cCalendarView::CalBarMgr_Calculate_RectsForBarInWeek(Long bar, Long row) {
    if (row < 0 || row >= Long(mWeekBarAreas.size())) return;
    rMoment ss, sf, rs, rf;
    Int milestone = 0;
    CalBarMgr_Get_Moms_FromDB(bar, &ss, &sf, &rs, &rf, &milestone);
    const bool revised =
        !cDateTime::DateTime_Equal_Moment(rs, ss) || !cDateTime::DateTime_Equal_Moment(rf, sf);
    const auto data = mBarData.find(bar);
    const cStr* label = data != mBarData.end() ? &data->second.mLabel : nullptr;
    // The index operator adds an entry for a bar the week does not have yet, but the order list is
    // left alone, and stacking follows that list.
    mWeekBarAreas[size_t(row)][bar] =
        CalculateRectsForBarInWeek(row, revised ? rs : ss, revised ? rf : sf, milestone, label);
}

// Each bar of the week, in the order list, sits just below (3 pixels clear) every earlier bar or
// label it meets; a bar pushed below the row's height limit is not shown and no longer an
// obstacle, so no rectangle grows past what 16 bits hold.
void cCalendarView::StackBarsInRow(Long row) {
    if (row < 0 || row >= Long(mWeekBarAreas.size()) || row >= Long(mWeekBarOrder.size())) return;
    WeekBarAreas& areas = mWeekBarAreas[size_t(row)];
    // A new object for each call keeps the weeks independent: what is placed in one row is no
    // obstacle in another.
    CalViewBarStacking stacking;
    for (const Long id : mWeekBarOrder[size_t(row)]) {
        const auto it = areas.find(id);
        if (it == areas.end() || !it->second.mShown) continue;
        const auto data = mBarData.find(id);
        // A bar without an entry in mBarData is stacked as an ordinary bar.
        const bool milestone = data != mBarData.end() && data->second.mMilestoneType != 0;
        stacking.Place(it->second, milestone);
    }
}

// Spans from the centre of the first rectangle to the far side of the second, with the height of
// both. A first rectangle from 100 to 112 and a second from 114 to 180 give 106 to 180; a second
// from 20 to 98 gives 20 to 106.
Rect cCalendarView::EnclosingMilestoneRect(const Rect& a, const Rect& b) {
    Rect r{std::min(a.top, b.top), 0, std::max(a.bottom, b.bottom), 0};
    const Int centre = Int((a.left + a.right) / 2);
    if (a.left >= b.left) {
        r.left = b.left;
        r.right = centre;
    } else {
        r.left = centre;
        r.right = b.right;
    }
    return r;
}

// ---- Labels ----

void cCalendarView::CalViewUtil_Get_Bar_Label(Long bar, cStr& text) const {
    // Emptied first, so the caller gets an empty label and not its old text when there are no
    // properties.
    text.Str_Cpy();
    if (!mActiveProps) return;
    const Long count = mActiveProps->CalViewProp_Num_LblFlds();
    cStr value;
    for (Long i = 1; i <= count; ++i) {
        Long file = 0, field = 0;
        if (!mActiveProps->CalViewProp_Get_LblFld(i, &file, &field)) continue;
        value.Str_Cpy();
        CalBarMgr_Get_BarLblStr(bar, file, field, value);
        // Empty fields are left out before the separator is added, so a gap in the middle does not
        // leave two separators in a row.
        if (value.Str_Empty()) continue;
        // Character 13 is a carriage return; as a space it cannot break the label into lines of
        // its own.
        value.Str_Replace_Char(13, ' ');
        text.Str_Cat(&value);
        if (i != count) text.Str_Cat(kCalBarTbl_LabelSeparator);
    }
    text.Str_Trim_Consecutive_Spaces();
}

// ---- Heights that show every bar ----

Int cCalendarView::ShowAllHeightForRow(Long row) const {
    // Finds the lowest bottom of any bar or label in the week and adds the day number strip and 2
    // pixels. With a strip of 14 and a lowest bottom of 40 the row needs 56. Entries with mShown
    // off are measured as well.
    Long bottom = 0;
    if (row >= 0 && row < Long(mWeekBarAreas.size()))
        for (const auto& [id, a] : mWeekBarAreas[size_t(row)]) {
            (void)id;
            bottom = std::max<Long>({bottom, a.mBarRect.bottom, a.mLabelRect.bottom});
        }
    // The sum is formed in Long and capped before it is narrowed, so it cannot wrap to a negative
    // height.
    return Int(std::min<Long>(Long(mDayNumberHeight) + 2 + bottom, MaxI));
}

Int cCalendarView::ShowAllHeightForAll() const {
    // The tallest week decides; without any weeks the height is 0.
    Int height = 0;
    for (Long row = 0; row < Long(mWeekBarAreas.size()); ++row)
        height = std::max(height, ShowAllHeightForRow(row));
    return height;
}

// Like the height of a row, but counting just the rectangles that cross the day's column. A day
// outside the tables gives 0, while a day without bars still gives the day number strip plus 2.
Int cCalendarView::ShowAllHeightForDay(Long day) const {
    const WeekBarAreas* week = CalBarMgr_Get_BarTblForWeekContaining(day);
    if (!week || !mActiveProps) return 0;
    Long row = 0, column = 0;
    GetCalendarRowColumnForDayNum(day, &row, &column);
    const Rect cell = RectForDayNum(day);
    const Int rowLeft = RectForCalendarRow(row).left;
    // The stored rectangles count from the row's left edge, so the cell is moved to the same
    // origin before comparing. Edges that merely touch do not overlap, which keeps a bar ending at
    // the cell border out of the next day.
    const Long left = cell.left - rowLeft, right = cell.right - rowLeft;
    Long bottom = 0;
    for (const auto& [id, a] : *week) {
        (void)id;
        for (const Rect& r : {a.mBarRect, a.mLabelRect})
            if (r.left < right && r.right > left) bottom = std::max<Long>(bottom, r.bottom);
    }
    return Int(std::min<Long>(Long(mDayNumberHeight) + 2 + bottom, MaxI));
}

// ---- Document reads ----

void cCalendarView::CalBarMgr_Get_BarLblStr(Long bar, Long file, Long field, cStr& text) const {
    text.Str_Cpy();
    if (!mDocument || bar <= 0 || file <= 0 || field <= 0) return;
    UInt record = UInt(bar);
    // Label fields may belong to the bar's activity; then the activity's record is read. For other
    // files the bar's own number serves as the record number.
    if (UInt(file) == kActivitiesFile) mDocument->getBarActivityID(UInt(bar), record);
    if (record == 0 || record == NilUI) return;
    mDocument->DB_Cpy_ValueStr(UInt(file), UInt(file), UInt(field), record, nullptr, &text);
}

cVLT* cCalendarView::CalBarMgr_Build_FldPosTbl(bool sorted) {
    return mDocument ? mDocument->VPlnDB_Build_User_FldPosTbl(false, sorted) : nullptr;
}

namespace {

// A field-position line: UInt file id, then UInt field id.
bool CalBarTbl_FldPos(const cVLT* table, Long line, UInt* file, UInt* field) {
    // Lines count from 1 and must hold two 2-byte ids. On failure the outputs are left untouched,
    // which is why the callers start them at 0.
    if (!table || line < 1 || line > table->mNumLines || table->mSizeLine < 4) return false;
    const char* p = reinterpret_cast<const char*>(table->L_Ptr(line));
    std::memcpy(file, p, 2);
    std::memcpy(field, p + 2, 2);
    return true;
}

}  // namespace

void cCalendarView::CalBarMgr_Get_BarFieldStr(cVLT* table, Long line, cStr* name) {
    UInt file = 0, field = 0;
    if (!name || !mDocument || !CalBarTbl_FldPos(table, line, &file, &field)) return;
    if (const cFld* f = mDocument->DB_Fld(file, field)) f->Fld_Cpy_Name(name);
}

// An invalid line gives 0 for both ids, so the caller's variables do not keep old values.
void cCalendarView::CalBarMgr_Get_BarFldID(cVLT* table, Long line, Long* file, Long* field) {
    UInt fi = 0, fl = 0;
    CalBarTbl_FldPos(table, line, &fi, &fl);
    if (file) *file = fi;
    if (field) *field = fl;
}

void cCalendarView::CalBarMgr_Get_Moms_FromDB(Long bar, rMoment* schedStart, rMoment* schedFinish,
                                              rMoment* revStart, rMoment* revFinish,
                                              Int* milestoneType) const {
    // Bar ids have to fit 16 bits. One outside 1 to 65535 becomes 0 and is not looked up, instead
    // of being cut down to the id of some other bar; the requested moments are then just cleared.
    const UInt id = bar > 0 && bar <= 65535 ? UInt(bar) : 0;
    auto read = [&](rMoment* m, void (cVPlnDB::*get)(UInt, rMoment&) const) {
        if (!m) return;
        m->clear();
        if (mDocument && id != 0) (mDocument->*get)(id, *m);
    };
    read(schedStart, &cVPlnDB::getScheduledStartMoment);
    read(schedFinish, &cVPlnDB::getScheduledFinishMoment);
    read(revStart, &cVPlnDB::getRevisedStartMoment);
    read(revFinish, &cVPlnDB::getRevisedFinishMoment);
    if (milestoneType) *milestoneType = CalBarMgr_Get_MileStoneType_FromDB(bar);
}

bool cCalendarView::CalBarMgr_Get_Hidden_FromDB(Long bar) const {
    return mDocument && bar > 0 && mDocument->VPlnDB_Bar_Hidden(UInt(bar));
}

Double cCalendarView::CalBarMgr_Get_PerComp_FromDB(Long bar) const {
    // NilD means that there is no value, which differs from 0 percent; CalBarMgr_Get_Bar_From_ID
    // turns it into 0 for the working copy.
    if (!mDocument || bar <= 0) return NilD;
    Double v = NilD;
    mDocument->getPercentComplete(UInt(bar), v);
    return v;
}

Int cCalendarView::CalBarMgr_Get_MileStoneType_FromDB(Long bar) const {
    if (!mDocument || bar <= 0) return 0;
    const Int stored = mDocument->DB_Get_Int(kBarsFile, kBarsFile, kCalBarTbl_BarStyleFld, UInt(bar));
    UInt style = stored > 0 ? UInt(stored) : 0;
    // A bar without a style of its own takes the document's default style. If there is none
    // either, it is an ordinary bar of type 0.
    if (style == 0) style = UInt(std::max<Long>(mDocument->getDefaultBarStyleId(), 0));
    if (style == 0) return 0;
    rValue header;
    mDocument->DB_Get_Value(kBarStylesFile, kBarStylesFile, kCalBarTbl_StyleHeaderFld, style, false, header);
    Int kind = 0;
    // The type is the first two bytes of the header value. The size is checked first, so a missing
    // or short value leaves 0 and reads nothing past its end.
    if (header.bytes() && header.size >= 2) std::memcpy(&kind, header.bytes(), 2);
    return kind;
}
