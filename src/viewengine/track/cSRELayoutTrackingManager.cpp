/*
 * Applies one-dimensional drags to the layout of a grid view or the margins of a print preview.
 * Each constructor gives the base class a starting value, two limits and a direction; the base
 * turns pointer movement into a value and calls setCurrentValue, which writes it straight to the
 * report, view or preview, while currentValue reads it back from there. Column and display-line
 * managers build an undo command before the first change, and finishTracking registers or disposes
 * of it. Heading, scale-line and summary-row managers build none, so finishing does nothing for
 * them.
 */
#include "viewengine/track/cSRELayoutTrackingManager.h"

#include <algorithm>
#include <vector>

#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "document/commands/SizeCmds.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

namespace ZOV {

namespace {
constexpr double kMaxSize = 2000;
// Indexes of the undo labels within kUndoLabelCollection: column width, line height, and the line
// height used when the view's utility type is 7.
constexpr Int kUndoSzCol = 21, kUndoSzLine = 22, kUndoSzRsrcLine = 51;
}  // namespace

cSRELayoutTrackingManager::cSRELayoutTrackingManager(cSRE& view, Point start, double initial, double limit1,
                                                     double limit2, const DeltaFunction& delta)
    : cUnidimensionalTrackingManager(start, initial, limit1, limit2, delta), mView(view) {}

// A drag that never got past its starting tolerance doesn't reach finishTracking, so its command
// is disposed of here. finishTracking clears mUndo first, which keeps a command already handed
// over from being disposed of again.
cSRELayoutTrackingManager::~cSRELayoutTrackingManager() { DISP_Obj(mUndo); }

// Meant to be called once per manager, from the constructor: mUndo is simply overwritten, so a
// second call would lose the first command.
void cSRELayoutTrackingManager::buildUndoCommand(cCmnd* command, Int index, Long argument) {
    cCommandManager::buildCommand(*command, mView.SRE_UndoWindow(), &mView, kUndoLabelCollection, index,
                                  argument);
    mUndo = command;
}

void cSRELayoutTrackingManager::buildUndoCommand(cCmnd* command, Int index, Long argument, Long second) {
    cCommandManager::buildCommand(*command, mView.SRE_UndoWindow(), &mView, kUndoLabelCollection, index,
                                  argument, second);
    mUndo = command;
}

// Compares where the drag ended with where it began, so a drag out and back registers nothing.
// Subclasses that resize several items widen this test, since the dragged item alone doesn't tell
// whether the others changed.
bool cSRELayoutTrackingManager::shouldLoadUndoCommand() { return currentValue() != initialValue(); }

void cSRELayoutTrackingManager::finishTracking() {
    if (!mUndo) return;
    cCmnd* command = mUndo;
    // Cleared before the command goes either way, so neither the destructor nor a repeated call
    // can touch it again.
    mUndo = nullptr;
    if (shouldLoadUndoCommand())
        cCommandManager::loadCommand(*command);
    else
        DISP_Obj(command);
}

// ---- Columns ----

cColumnWidthTrackingManager::cColumnWidthTrackingManager(Long column, cSRE& view, double initial,
                                                         double maximum, Point start)
    : cSRELayoutTrackingManager(view, start, initial, 10, maximum, rightwardsDelta()), mColumn(column) {
    cSRpt* report = view.SRE_SRpt();
    // The undo command takes a combined column number. A column of type 2 is passed on as it is,
    // others are converted from their report position, and without a report the number stays
    // unchanged.
    const Long combined = report && report->SRpt_ColType(column, nullptr) == 2 ? column
                          : report ? report->SRpt_ActCRptCNum_ColNum(column)
                                   : column;
    buildUndoCommand(new cCmdSzCol(view.SRE_EditCmdView()), kUndoSzCol, combined);
}

void cColumnWidthTrackingManager::updateUI() { mView.host().invalidate(); }

// The starting width comes from the report, or is 0 without one. From 60, dragging 25 to the right
// gives 85, while dragging 80 to the left would give -20 and stops at the minimum of 10.
cSingleColumnWidthTrackingManager::cSingleColumnWidthTrackingManager(Long column, cSRE& view, Point start)
    : cColumnWidthTrackingManager(
          column, view, view.SRE_SRpt() ? view.SRE_SRpt()->SRpt_Rpt_ColWth(column) : 0, kMaxSize, start) {}

double cSingleColumnWidthTrackingManager::currentValue() const {
    return mView.SRE_SRpt() ? mView.SRE_SRpt()->SRpt_Rpt_ColWth(mColumn) : 0;
}

void cSingleColumnWidthTrackingManager::setCurrentValue(double v) {
    cSRpt* report = mView.SRE_SRpt();
    if (!report) return;
    // The section lookup wants the combined column number, while the width is set by report
    // position, so both numbers are needed.
    const Long combined = report->SRpt_ActCRptCNum_ColNum(mColumn);
    report->SRpt_Set_Rpt_ColWth(mColumn, Int(v), true,
                                mView.SRE_ColSectNum_From_ColNum(combined) == cSRE::kSectMain);
}

cSelectedColumnsWidthTrackingManager::cSelectedColumnsWidthTrackingManager(Long column, cSRE& view,
                                                                           Point start)
    : cColumnWidthTrackingManager(
          column, view, view.SRE_SRpt() ? view.SRE_SRpt()->SRpt_Rpt_ColWth(column) : 0, kMaxSize, start) {
    const cVLT* sel = view.SRE_SelTbl();
    cSRpt* report = view.SRE_SRpt();
    // Remembers the original widths for shouldLoadUndoCommand. Table lines count from 1, and only
    // selected columns of type 1 are kept; for these r receives the report position.
    for (Long i = 1; report && sel && i <= sel->mNumLines; ++i) {
        rSelTL l;
        sel->Get_LData(i, &l);
        Long r = 0;
        if (report->SRpt_ColType(Long(l.a), &r) == 1) mSavedWidths.push_back(report->SRpt_Rpt_ColWth(r));
    }
}

// The dragged column speaks for the whole selection: its width is the one compared with the new
// value on each movement.
double cSelectedColumnsWidthTrackingManager::currentValue() const {
    return mView.SRE_SRpt() ? mView.SRE_SRpt()->SRpt_Rpt_ColWth(mColumn) : 0;
}

void cSelectedColumnsWidthTrackingManager::setCurrentValue(double v) {
    cSRpt* report = mView.SRE_SRpt();
    const cVLT* sel = mView.SRE_SelTbl();
    if (!report || !sel) return;
    bool main = true;
    for (Long i = 1; i <= sel->mNumLines; ++i) {
        rSelTL l;
        sel->Get_LData(i, &l);
        Long r = 0;
        if (report->SRpt_ColType(Long(l.a), &r) != 1) continue;
        // Stays true only as long as each column sized so far lies in the main section. For a
        // selection of two main columns followed by one from another section, the calls get true,
        // true and false.
        main = main && mView.SRE_ColSectNum_From_ColNum(Long(l.a)) == cSRE::kSectMain;
        report->SRpt_Set_Rpt_ColWth(r, Int(v), i == sel->mNumLines, main);
    }
}

// The selected columns may start with different widths. With the dragged one at 80 and another at
// 60, dragging to 90 and back to 80 leaves the dragged column as it was but the other at 80, so
// the command must still be registered.
bool cSelectedColumnsWidthTrackingManager::shouldLoadUndoCommand() {
    if (cSRELayoutTrackingManager::shouldLoadUndoCommand()) return true;
    const double now = currentValue();
    return std::any_of(mSavedWidths.begin(), mSavedWidths.end(), [now](Int w) { return double(w) != now; });
}

cTimelineElementWidthTrackingManager::cTimelineElementWidthTrackingManager(Long column, cSRE& view,
                                                                           double maximum, Point start)
    : cColumnWidthTrackingManager(column, view, view.SRE_SRpt() ? view.SRE_SRpt()->SRpt_Sched_ColWth() : 0,
                                  maximum, start) {}

// The report keeps one width for all timeline columns, so the column number plays no part in
// reading or setting it and serves only the undo command.
double cTimelineElementWidthTrackingManager::currentValue() const {
    return mView.SRE_SRpt() ? mView.SRE_SRpt()->SRpt_Sched_ColWth() : 0;
}

void cTimelineElementWidthTrackingManager::setCurrentValue(double v) {
    if (cSRpt* report = mView.SRE_SRpt()) report->SRpt_Set_Sched_ColWth(Int(v), true);
}

// The starting width is read through the columns parameter, because the base class is constructed
// before mColumns is bound. The base still builds a column undo command, which finishTracking then
// disposes of, as shouldLoadUndoCommand returns false here.
cActionColumnWidthTrackingManager::cActionColumnWidthTrackingManager(Long displayNumber,
                                                                     IActionColumnWidths& columns, cSRE& view,
                                                                     Point start)
    : cColumnWidthTrackingManager(displayNumber, view, columns.ActnCol_Wth(displayNumber), kMaxWidth, start),
      mColumns(columns) {}

double cActionColumnWidthTrackingManager::currentValue() const { return mColumns.ActnCol_Wth(mColumn); }

// Widths are read by display number but set by column id, hence the conversion on each call.
void cActionColumnWidthTrackingManager::setCurrentValue(double v) {
    mColumns.ActnCol_Set_ColID_Wth(mColumns.ActnCol_ColID(mColumn), Int(v), true, true);
}

// ---- Headings and scale lines ----

cHeaderHeightTrackingManager::cHeaderHeightTrackingManager(bool bottom, cSRE& view, Point start)
    : cSRELayoutTrackingManager(view, start,
                                !view.SRE_SRpt() ? 0
                                : bottom         ? view.SRE_SRpt()->SRpt_HthBotHdgs()
                                                 : view.SRE_SRpt()->SRpt_HthTopHdgs(),
                                20, kMaxSize, bottom ? upwardsDelta() : downwardsDelta()),
      mBottom(bottom) {}

// The bottom headings use the upward delta, so from 40, dragging 15 pixels up gives 55; the top
// headings grow by the same drag downwards.
double cHeaderHeightTrackingManager::currentValue() const {
    cSRpt* report = mView.SRE_SRpt();
    if (!report) return 0;
    return mBottom ? report->SRpt_HthBotHdgs() : report->SRpt_HthTopHdgs();
}

void cHeaderHeightTrackingManager::setCurrentValue(double v) {
    cSRpt* report = mView.SRE_SRpt();
    if (!report) return;
    // A bottom that mirrors the top shows the top headings' height.
    if (mBottom && !report->SRpt_BotMirrorsTop())
        report->SRpt_Set_HthBotHdgs(Int(v), true);
    else
        report->SRpt_Set_HthTopHdgs(Int(v), true);
}

cScaleLineHeightTrackingManager::cScaleLineHeightTrackingManager(Long line, bool bottom, cSRE& view,
                                                                 Point start)
    : cSRELayoutTrackingManager(view, start,
                                bottom ? view.bottomScaleLineHeight(line) : view.topScaleLineHeight(line), 0,
                                kMaxSize, bottom ? upwardsDelta() : downwardsDelta()),
      mLine(line), mBottom(bottom) {}

// A scale line may shrink to 0, unlike the headings as a whole, which stop at 20.
double cScaleLineHeightTrackingManager::currentValue() const {
    return mBottom ? mView.bottomScaleLineHeight(mLine) : mView.topScaleLineHeight(mLine);
}

void cScaleLineHeightTrackingManager::setCurrentValue(double v) {
    cSRpt* report = mView.SRE_SRpt();
    // The bottom line is set on its own only when there is a report and its bottom doesn't mirror
    // the top; in the other cases the change goes to the top scale line of the same number.
    if (mBottom && report && !report->SRpt_BotMirrorsTop())
        mView.SRE_Set_Bot_ScaleLineHth(mLine, Int(v));
    else
        mView.SRE_Set_Top_ScaleLineHth(mLine, Int(v));
}

// ---- Time-period summary rows ----

namespace {
// Null when there is no report or the report has no summary, so one test covers both for the
// callers.
cTimePeriodSummary* SummaryOf(const cSRE& view) {
    return view.SRE_SRpt() ? view.SRE_SRpt()->SRpt_TimePerSum() : nullptr;
}
}  // namespace

cTimePeriodSummaryHeightTrackingManager::cTimePeriodSummaryHeightTrackingManager(Long line, cSRE& view,
                                                                                 Point start)
    : cSRELayoutTrackingManager(view, start,
                                SummaryOf(view) ? SummaryOf(view)->TimePerSum_Dis_RowHth(line) : 0, 10,
                                kMaxSize, upwardsDelta()),
      mLine(line) {}

double cTimePeriodSummaryHeightTrackingManager::currentValue() const {
    cTimePeriodSummary* sum = SummaryOf(mView);
    return sum ? sum->TimePerSum_Dis_RowHth(mLine) : 0;
}

void cTimePeriodSummaryHeightTrackingManager::setCurrentValue(double v) {
    cTimePeriodSummary* sum = SummaryOf(mView);
    if (!sum) return;
    const Int h = Int(v);
    const Int type = mView.SRE_Sel_Type();
    const cVLT* t = mView.SRE_SelTbl();
    // The rows are gathered before any height is set, since only a full pass over the selection
    // shows whether the dragged row belongs to it.
    std::vector<Long> rows;
    bool tracked = false;
    if ((type == 11 || type == 16 || type == 17) && t) {
        for (Long i = 1; i <= t->mNumLines; ++i) {
            rSelTL l;
            t->Get_LData(i, &l);
            rows.push_back(l.line);
            tracked = tracked || l.line == mLine;
        }
    }
    // Dragging a row outside the selection sizes that row alone. With rows 2, 3 and 4 selected,
    // dragging 3 sizes all three, while dragging 7 replaces the list with just 7. The list is
    // therefore never empty below.
    if (!tracked) rows.assign(1, mLine);
    // Only the last row refreshes the editors.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Int last = i + 1 == rows.size() ? 1 : 0;
        sum->TimePerSum_Set_RowHth(rows[i], h, last, last);
    }
}

// ---- Display lines ----

cReportLineHeightTrackingManager::cReportLineHeightTrackingManager(Long line, cSRE& view, Int minimum,
                                                                   Point start)
    : cSRELayoutTrackingManager(view, start, view.SRE_LineHth(line), minimum, kMaxSize, downwardsDelta()),
      mLine(line) {
    buildUndoCommand(new cCmdSzLine(view.SRE_EditCmdView()),
                     view.utilityType() == 7 ? kUndoSzRsrcLine : kUndoSzLine, line);
    // Selection type 5 holds display lines. Their heights are saved even when the dragged line is
    // not among them; shouldLoadUndoCommand checks that later.
    if (view.SRE_Sel_Type() == 5 && view.SRE_SelTbl()) {
        const cVLT* sel = view.SRE_SelTbl();
        for (Long i = 1; i <= sel->mNumLines; ++i) {
            rSelTL l;
            sel->Get_LData(i, &l);
            mSavedHeights.push_back(view.SRE_LineHth(l.line));
        }
    }
}

double cReportLineHeightTrackingManager::currentValue() const { return mView.SRE_LineHth(mLine); }

void cReportLineHeightTrackingManager::setCurrentValue(double v) {
    mView.SRE_Set_RptLine_LineHth(mLine, Int(v));
}

void cReportLineHeightTrackingManager::updateUI() { mView.host().invalidate(); }

bool cReportLineHeightTrackingManager::shouldLoadUndoCommand() {
    if (cSRELayoutTrackingManager::shouldLoadUndoCommand()) return true;
    // The saved heights matter only if the dragged line is part of the selection. With selected
    // lines of 20 and 35, dragging the first to 30 and back to 20 still registers the command,
    // because 35 differs from 20.
    if (!mView.SRE_Item_Selected(5, nullptr, Cell_SelTL(mLine, 0))) return false;
    const double now = currentValue();
    return std::any_of(mSavedHeights.begin(), mSavedHeights.end(), [now](Int h) { return double(h) != now; });
}

// ---- Page margins ----

namespace {
// Margins are stored as edge coordinates, not thicknesses, so the right and bottom edges also grow
// with movement to the right and down.
const cTrackingManager::DeltaFunction& MarginDelta(Int side) {
    return side == 2 || side == 4 ? rightwardsDelta() : downwardsDelta();
}
Int MarginEdge(const Rect& r, Int side) {
    switch (side) {
    case 1:
        return r.top;
    case 2:
        return r.left;
    case 3:
        return r.bottom;
    default:
        return r.right;
    }
}
// The outward limit is the target's margin bounds, the inward one lies kMinPageSpan from the
// opposite margin. With the bottom margin at 1000, the top one can go from the top of the bounds
// to 800. The limits are taken once, at the start, which is enough because a drag moves only its
// own side.
double MarginLimit(const IMarginTrackingTarget& p, Int set, Int side, bool low) {
    const Rect paper = p.marginBounds(), m = p.margins(set);
    const Int span = cMarginTrackingManager::kMinPageSpan;
    switch (side) {
    case 1:
        return low ? paper.top : m.bottom - span;
    case 2:
        return low ? paper.left : m.right - span;
    case 3:
        return low ? m.top + span : paper.bottom;
    default:
        return low ? m.left + span : paper.right;
    }
}
}  // namespace

// The base gets the start in view pixels for its tolerance test, while the value and limits are in
// page units. toPage reads mPreview, so that member must stay declared before mPageStart.
cMarginTrackingManager::cMarginTrackingManager(IMarginTrackingTarget& preview, Int set, Int side, Point start)
    : cUnidimensionalTrackingManager(start, MarginEdge(preview.margins(set), side),
                                     MarginLimit(preview, set, side, true),
                                     MarginLimit(preview, set, side, false), MarginDelta(side)),
      mPreview(preview), mSet(set), mSide(side), mPageStart(toPage(start)) {}

Point cMarginTrackingManager::toPage(Point p) const {
    const Rect from = mPreview.paperRectInView(), to = mPreview.pageRect();
    // An empty paper rectangle would otherwise divide by zero. With paper from 50 to 350 in the
    // view and a page from 0 to 600, a point at 200 maps to 150 * 600 / 300 = 300.
    const double fw = std::max(1, from.right - from.left), fh = std::max(1, from.bottom - from.top);
    const double h = to.left + (p.h - from.left) * double(to.right - to.left) / fw;
    const double v = to.top + (p.v - from.top) * double(to.bottom - to.top) / fh;
    return Point{Int(v), Int(h)};
}

// Follows the same steps as the base version but measures the delta between page points. At two
// page units per pixel, 10 pixels of pointer movement shift the edge by 20.
void cMarginTrackingManager::updateTracking(Point p) {
    const Point page = toPage(p);
    const double v = std::clamp(mInitial + mDelta(mPageStart, page), mMinimum, mMaximum);
    if (v == currentValue()) return;
    retain();
    setCurrentValue(v);
    updateUI();
    release();
}

double cMarginTrackingManager::currentValue() const { return MarginEdge(mPreview.margins(mSet), mSide); }

void cMarginTrackingManager::setCurrentValue(double v) {
    // Starts from the preview's present margins, so the other three sides are passed back as they
    // are.
    Rect m = mPreview.margins(mSet);
    const Int x = Int(v);
    switch (mSide) {
    case 1:
        m.top = x;
        break;
    case 2:
        m.left = x;
        break;
    case 3:
        m.bottom = x;
        break;
    default:
        m.right = x;
        break;
    }
    mPreview.PgE_PageR_Mod(mSet, mSide, m);
}

}  // namespace ZOV
