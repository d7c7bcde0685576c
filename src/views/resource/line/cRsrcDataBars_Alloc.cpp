// Editing the allocation cells of the assignment-bars line: whether a cell may be edited, its
// text editor, moving the cell selection with the keys, and writing the typed work of one period
// into the assignment, with the recalculation that follows.
#include <cmath>

#include "core/app/IPromptHost.h"
#include "core/date/rMoment.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceViewGeometry.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/histogram/AssignmentManagerUtils.h"
#include "views/resource/line/cRsrcDataBars.h"
#include "views/resource/row/cRsrcData.h"

namespace {

constexpr Long kBarsAlloc_Alerts = 801, kBarsAlloc_NoWorkHere = 97;
constexpr Int kBarsAlloc_Up = 1, kBarsAlloc_Left = 2, kBarsAlloc_Down = 3, kBarsAlloc_Right = 4;
// Passed as the end of a selection to mean the whole text; it also bounds the selection end of a
// new editor.
constexpr Int kBarsAlloc_WholeText = 32000;
// The bar's field that lists its resources; the calculations on it follow an allocation.
constexpr UInt kBarsAlloc_BarsFile = 1, kBarsAlloc_ResourcesFld = 21;

cAssignDB* AllocAssignments(const cRsrcSRE* sre) {
    cVPlnDB* db = sre ? sre->utilDB() : nullptr;
    return db ? db->getAssignDB() : nullptr;
}
cRsrcAssTbl* AllocTable(const cRsrcSRE* sre, UInt rsrc) {
    cAssignDB* store = AllocAssignments(sre);
    return store && rsrc != 0 && rsrc != NilUI ? store->getAssignedTasks(rsrc) : nullptr;
}
// The bar of sub-line n and the resource's assignment to it; null when there is none.
cAssignment* AllocAssignment(const cRsrcSRE* sre, UInt rsrc, Long n, UInt* bar) {
    const cRsrcAssTbl* table = AllocTable(sre, rsrc);
    if (!table || n < 1 || n > table->mNumLines) return nullptr;
    const UInt id = table->RsrcAssTbl_RsrcAssTL(n).bar;
    // Written before the assignment is looked up, so it can be set although null is returned. For
    // an n outside the table it keeps the caller's value, which is why callers start it at 0.
    if (bar) *bar = id;
    return id != 0 ? AllocAssignments(sre)->getAssignment(id, rsrc) : nullptr;
}
// Whether the text begins with a number (after spaces, a sign and a decimal point): a text
// that does not would be read as 0 and wipe the period's work.
bool AllocStartsWithNumber(const cStr& text) {
    // Lets " -.5" and "8h" through and stops "abc", "-" and an empty text. Negative numbers pass
    // on purpose of the sign test here and are turned away later by their minutes.
    Long i = 0;
    const Long n = text.Str_Length();
    while (i < n && text.Str_Chr_At_Pos(i) == ' ') ++i;
    if (i < n && (text.Str_Chr_At_Pos(i) == '+' || text.Str_Chr_At_Pos(i) == '-')) ++i;
    if (i < n && (text.Str_Chr_At_Pos(i) == '.' || text.Str_Chr_At_Pos(i) == ',')) ++i;
    return i < n && text.Str_Chr_At_Pos(i) >= '0' && text.Str_Chr_At_Pos(i) <= '9';
}
Int AllocUnit(const cRsrcSRE* sre) { return sre && sre->SRE_SRpt() ? sre->SRE_SRpt()->SRpt_SchedUnits() : 0; }

}  // namespace

// Turns the cell number into the start and finish of its period and asks the assignment's own
// calendar for the working minutes between them. A cell can be edited just when there are some.
bool cRsrcDataBars::RsrcDataBars_SchedCell_Modifiable(cRsrcSRE* sre, UInt rsrc, Long, UInt cell, UInt n) {
    UInt bar = 0;
    const cAssignment* assignment = AllocAssignment(sre, rsrc, n, &bar);
    // Also covers a null editor, for which no assignment is found, so the lines below can use sre.
    if (!assignment) return false;
    rMoment start, finish;
    AssignmentManagerUtils::CalculateDatesForUnitPosition(AllocAssignments(sre), bar, AllocUnit(sre), cell,
                                                          start, finish);
    const cWrkCal* calendar = assignment->getCalendar();
    if (!calendar || start.isEmpty() || finish.isEmpty()) return false;
    Double minutes = 0;
    calendar->calculateUnits(start, finish, minutes, UnitsManager::kWorkMinutes);
    // A day off gives 0 minutes and is not editable. Nil has to be tested separately, because it
    // is not 0 either.
    return !IS_NilD(minutes) && minutes != 0;
}

cTE* cRsrcDataBars::RsrcDataBars_New_RsrcAllocCell_TE(cRsrcSRE* sre, UInt rsrc, UInt cell, UInt n,
                                                      Int selStart, Long selEnd, Rect dataLine) {
    // Returns null without a table or an assignment, so the caller must test the result. A null
    // sre ends here as well.
    if (!AllocTable(sre, rsrc)) return nullptr;
    const Rect r = RsrcDataBars_Alloc_Rect(sre, rsrc, cell, n, dataLine);
    const cAssignment* assignment = AllocAssignment(sre, rsrc, n, nullptr);
    if (!assignment) return nullptr;
    cStr text;
    AssignmentUtils::GetAllocationString(assignment, AllocUnit(sre), cell, text);
    // The style keeps its font-map id: the editor's layout manager maps it as it draws.
    const rTInfo style = RsrcDataView_Data_TInfo();
    ZOV::TextLayoutManager& layout = sre->asyncTextLayoutManager();
    rEInfo metrics = CALC_EInfo(layout, style, 0, 1, 1, 0, false, false, false);
    metrics.afterLineBreaks = 3;
    const Rect maximum = RsrcGeom_Intersect(dataLine, sre->SRE_ContRect());
    // Limited while still a Long, because a larger value could wrap when it is narrowed to Int.
    const Int end = Int(std::clamp<Long>(selEnd, 0, kBarsAlloc_WholeText));
    return new cTE(layout, sre, style, metrics, r, maximum, &text, selStart, end);
}

void cRsrcDataBars::RsrcDataBars_Reset_TE(cRsrcSRE* sre, UInt rsrc, UInt n, UInt cell, bool redraw) {
    const cAssignment* assignment = AllocAssignment(sre, rsrc, n, nullptr);
    cTE* te = sre ? sre->utilTE() : nullptr;
    if (!assignment || !te) return;
    cStr text;
    AssignmentUtils::GetAllocationString(assignment, AllocUnit(sre), cell, text);
    // Puts the assignment's stored work back in place of whatever was typed, and selects all of
    // it.
    te->TE_Set_TE_String(&text, 0, kBarsAlloc_WholeText);
    if (redraw) te->invalidateEditor();
}

// Works out both rectangles again in the same way as when the editor was created, so that it
// follows its cell after the layout has moved. The text and the selection are left alone.
void cRsrcDataBars::RsrcDataBars_VDate_SchedCell_TERects(cRsrcSRE* sre, UInt rsrc, Rect dataLine, UInt cell,
                                                         UInt n) {
    cTE* te = sre ? sre->utilTE() : nullptr;
    if (!te) return;
    te->TE_Set_MaxV(RsrcGeom_Intersect(dataLine, sre->SRE_ContRect()));
    te->TE_Set_TERect(RsrcDataBars_Alloc_Rect(sre, rsrc, cell, n, dataLine));
}

void cRsrcDataBars::RsrcDataBars_Show_SchedCell(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n,
                                                Rect dataLine) {
    if (!sre) return;
    const cRsrcSRpt* model = sre->RsrcSRpt();
    const Long number = model ? model->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kAssignmentBars) : 0;
    // The sub-line is brought into view before the cell's rectangle is worked out, since that
    // rectangle depends on where the sub-line lies.
    RsrcDataScrl_Show_SubLineNum(sre, rsrc, line, number, Int(n), nullptr);
    const Rect r = RsrcDataBars_Alloc_Rect(sre, rsrc, cell, n, dataLine);
    if (RsrcGeom_Empty(r)) return;
    const Rect v = RsrcGeom_Intersect(sre->SRE_ContRect(), sre->SRE_SchedRect(cSRE::kSectMain));
    if (RsrcGeom_Empty(v)) return;
    // Scrolls by just the part that sticks out. With the view from 100 to 500, a cell ending at
    // 540 scrolls by 40 and one starting at 60 by -40. A cell that sticks out on both sides is
    // scrolled by its right side.
    if (r.left < v.left || r.right > v.right)
        if (cSRESBar* bar = sre->SRE_hSBar())
            bar->BSBar_Do_Scroll(r.right - v.right > 0 ? Long(r.right) - v.right : Long(r.left) - v.left,
                                 true);
    // The rectangle from before the horizontal scroll still serves, as that scroll does not change
    // its top or bottom.
    if (r.top < v.top || r.bottom > v.bottom)
        if (cSRESBar* bar = sre->SRE_vSBar())
            bar->BSBar_Do_Scroll(r.bottom - v.bottom > 0 ? Long(r.bottom) - v.bottom : Long(r.top) - v.top,
                                 true);
}

// Up and down move between sub-lines, left and right between the cells of one bar, and both wrap
// round at the ends. The result is true in every case, also when there is nowhere to move.
bool cRsrcDataBars::RsrcDataBars_Advance_SchedCell_Sel(cRsrcSRE* sre, Int direction, UInt rsrc, Rect dataLine,
                                                       Long line, UInt cell, UInt n) {
    const cRsrcAssTbl* table = AllocTable(sre, rsrc);
    const Long count = table ? table->mNumLines : 0;
    if (count < 1) return true;
    Long sub = n, c = cell;
    if (direction == kBarsAlloc_Up || direction == kBarsAlloc_Down) {
        // With 3 sub-lines, up from 1 goes to 3 and down from 3 goes to 1. The cell starts again
        // at 1, because cell numbers count from each bar's own start.
        sub += direction == kBarsAlloc_Up ? -1 : 1;
        if (sub < 1) sub = count;
        if (sub > count) sub = 1;
        c = 1;
    } else if (direction == kBarsAlloc_Left || direction == kBarsAlloc_Right) {
        c += direction == kBarsAlloc_Left ? -1 : 1;
        Long first = 1, last = 0, periods = 0;
        RsrcDataBars_Visible_Cells(sre, rsrc, n, &first, &last, &periods);
        if (periods == 1) {
            c = 1;
        } else if (first <= last) {
            // Wraps within the visible cells and not over the whole bar. With 4 to 9 visible,
            // right from 9 goes to 4 and left from 4 goes to 9; a selection at 12, outside the
            // view, also comes back to 4 on right.
            if (c < first) c = last;
            if (c > last) c = first;
        } else {
            // None of the bar shows: the cells wrap over the whole bar.
            if (c < 1) c = periods;
            if (c > periods) c = 1;
        }
    } else {
        return true;
    }
    // A bar without cells has 0 periods, so the wrap above can leave 0, which is no cell number.
    if (c < 1) c = 1;
    // The cell is scrolled into view first and then opened with its whole text selected, so that
    // typing replaces it.
    RsrcDataBars_Show_SchedCell(sre, rsrc, line, UInt(c), UInt(sub), dataLine);
    sre->SRE_TE_Select_SchedCell(line, UInt(c), UInt(sub), 0, kBarsAlloc_WholeText);
    return true;
}

RsrcAllocEntry cRsrcDataBars::RsrcDataBars_Enter_SchedCell_Text(cRsrcSRE* sre, UInt rsrc, Long line,
                                                                UInt cell, UInt n, cStr* text) {
    UInt bar = 0;
    cAssignment* assignment = AllocAssignment(sre, rsrc, n, &bar);
    cVPlnDB* db = sre ? sre->utilDB() : nullptr;
    cRsrcSRpt* model = sre ? sre->RsrcSRpt() : nullptr;
    // Refused before anything is invalidated or written, so the cell and the assignment stay as
    // they were.
    if (!assignment || !db || !model) return RsrcAllocEntry::kRefused;
    const bool empty = !text || text->Str_Empty();
    // An empty text has no value. The minutes made from it are not used, because both the test and
    // the write below are skipped for it.
    const Double value = empty ? NilD : text->Str_Get_Double();
    const Double minutes = UnitsManager(db).getMinutesFromUnits(value, db->getWorkUnits());
    // A text that reads as no number, or as negative work, would write nonsense into the contour.
    if (!empty &&
        (!AllocStartsWithNumber(*text) || IS_NilD(minutes) || !std::isfinite(minutes) || minutes < 0)) {
        PromptHost().SHOW_OK_ALERT(0, kBarsAlloc_Alerts, kBarsAlloc_NoWorkHere);
        return RsrcAllocEntry::kRefused;
    }
    // Invalidated once before the write and once after it, so that both the old and the new extent
    // of the item are redrawn.
    if (mOwner) mOwner->RsrcData_Inval_Item(sre, rsrc, line, bar, false);
    if (!empty) {
        // The value handed over is the period's work in minutes, whatever the method's name
        // suggests, and is cut to whole minutes: 19.8 is written as 19. An empty text skips this
        // step and leaves the stored work alone, yet still goes on to the recalculation.
        switch (assignment->setPercentEffort(AllocUnit(sre), cell, std::trunc(minutes), true)) {
        case cAssignment::PeriodWork::kSet:
            break;
        case cAssignment::PeriodWork::kCancelled:
            // Leaves before the recalculation, as nothing was written.
            return RsrcAllocEntry::kCancelled;
        case cAssignment::PeriodWork::kNoWorkTime:
            PromptHost().SHOW_OK_ALERT(0, kBarsAlloc_Alerts, kBarsAlloc_NoWorkHere);
            return RsrcAllocEntry::kRefused;
        }
    }
    if (mOwner) mOwner->RsrcData_Inval_Item(sre, rsrc, line, bar, false);
    // Calculations that depend on the bar's resource field are updated first, then the schedule,
    // and after it the summaries and the critical path. Keep the schedule ahead of these, so that
    // they are not worked out from old dates.
    model->updateCalculationValue(bar, kBarsAlloc_BarsFile, kBarsAlloc_ResourcesFld);
    model->calculateSchedule();
    model->calculateSummaryBars(false);
    model->calculateGraphSummaries();
    model->calculateColumnSummaries();
    model->calculateCriticalPath();
    // Redraws the whole editor, because the recalculation can change more than the edited bar.
    sre->invalidate();
    return RsrcAllocEntry::kEntered;
}
