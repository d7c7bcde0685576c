/*
 * Turns the data of a bar drag into the texts of the tracking panel and hands them to the panel
 * host, if there is one. The constructor splits the grabbed part into a component and an
 * operation, and these two choose the labels and the moments or duration to read. SHOW_TRK_WND has
 * to come first, because UPDATE_TRK_WND looks for its source in a panel that is already showing.
 * An update replaces the data alone: component, operation and duration unit stay as they were at
 * the start.
 */
#include "views/schedule/track/BarDragDataSource.h"

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/track/ITrackPanelHost.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

// The panel's texts (collection 818).
constexpr Long kBarDragDataSource_Texts = 818;
constexpr Long kBarDragDataSource_Component = 7;  // + component
constexpr Long kBarDragDataSource_Start = 10;     // start, finish, duration follow
constexpr Long kBarDragDataSource_Move = 31;
constexpr Long kBarDragDataSource_Drag = 32;
constexpr Long kBarDragDataSource_Bar = 33;
constexpr Long kBarDragDataSource_Unit = 100;  // + duration unit

void BarDragDataSource_Text(Long index, cStr& out) {
    out.Str_Get_From_XML_StringCollection(kBarDragDataSource_Texts, index, cStr::kXMLStrings);
}

// Loads the text into a string of its own, so that what out already holds is kept.
void BarDragDataSource_Cat(cStr& out, Long index) {
    cStr piece;
    BarDragDataSource_Text(index, piece);
    out.Str_Cat(&piece);
}

}  // namespace

BarDragDataSource::BarDragDataSource(const rBarTrackingData& data, Long durationUnit)
    : mData(data), mComponent(ComponentForPart(data.mPart)), mOperation(OperationForPart(data.mPart)),
      mDurationUnit(durationUnit) {}

Long BarDragDataSource::ComponentForPart(Long p) {
    if (p >= 7 && p <= 9) return 2;
    if (p >= 4 && p <= 6) return 1;
    return 0;
}

// Part 6 gives operation 1 here and component 1 above. Part 0 or a number outside 1 to 9 falls
// back to moving the scheduled bar, 2 and 0.
Long BarDragDataSource::OperationForPart(Long p) {
    if (p < 0 || p > 9) return 2;
    if (p == 1 || p == 4 || p == 7) return 0;
    if (p == 3 || p == 6 || p == 9) return 1;
    return 2;
}

// Part 6 joins texts 32, 7 + 1 = 8 and 10 + 1 = 11; part 5 joins 31, 8 and 33.
void BarDragDataSource::operationName(cStr& out) const {
    BarDragDataSource_Text(mOperation == 2 ? kBarDragDataSource_Move : kBarDragDataSource_Drag, out);
    out.Str_Cat(" ");
    BarDragDataSource_Cat(out, kBarDragDataSource_Component + mComponent);
    out.Str_Cat(" ");
    BarDragDataSource_Cat(out,
                          mOperation == 2 ? kBarDragDataSource_Bar : kBarDragDataSource_Start + mOperation);
}

// Moving the bar gives kinds 0 and 1, dragging the start 0 and 2, dragging the finish 1 and 2.
// Callers check the range of i first.
int BarDragDataSource::elementKind(int i) const {
    if (i == 0) return mOperation == 1 ? 1 : 0;
    return mOperation == 2 ? 1 : 2;
}

void BarDragDataSource::titleForElement(int i, cStr& out) const {
    out.Str_Cpy("");
    if (i < 0 || i >= elementCount()) return;
    BarDragDataSource_Text(kBarDragDataSource_Start + elementKind(i), out);
    out.Str_Cat(":");
}

void BarDragDataSource::valueForElement(int i, cStr& out) const {
    out.Str_Cpy("");
    if (i < 0 || i >= elementCount()) return;
    const int kind = elementKind(i);
    if (kind == 2) {
        const Double d = mComponent == 0 ? mData.mSchedDuration : mData.mRevisedDuration;
        out.Str_Cpy_Double(d, 2, false, false);
        out.Str_Cat(" ");
        BarDragDataSource_Cat(out, kBarDragDataSource_Unit + mDurationUnit);
        return;
    }
    const rMoment& m = mComponent == 0 ? (kind == 0 ? mData.mSchedStart : mData.mSchedFinish)
                                       : (kind == 0 ? mData.mRevisedStart : mData.mRevisedFinish);
    // A moment that is not set leaves the value blank beside its title.
    if (m.isEmpty()) return;
    cStr date, time;
    cDateTime::DateTime_DateStr_From_DayNum(m.day, &date, 3, 6);
    cDateTime::DateTime_TimeStr_From_MinNum(m.minute, &time, 0);
    out.Str_Cpy(&date);
    out.Str_Cat(" ");
    out.Str_Cat(&time);
}

void SHOW_TRK_WND(const rBarTrackingData& data, cVPlnSRE* view) {
    NIL_RezuzuveMons();
    ITrackPanelHost* panel = TrackPanelHost_Get();
    if (!panel) return;
    // Without a view or document the unit is 0, which selects text 100.
    cVPlnDB* db = view ? view->utilDB() : nullptr;
    panel->showTrackPanel(new BarDragDataSource(data, db ? db->getDurationUnits() : 0));
}

void UPDATE_TRK_WND(const rBarTrackingData& data) {
    NIL_RezuzuveMons();
    ITrackPanelHost* panel = TrackPanelHost_Get();
    if (!panel || !panel->trackPanelShowing()) return;
    // Another drag may have put a source of its own in the panel since.
    auto* source = dynamic_cast<BarDragDataSource*>(panel->currentDataSource());
    if (!source) return;
    source->setTrackingData(data);
    panel->updateTrackPanel();
}

void HIDE_TRK_WND() {
    if (ITrackPanelHost* panel = TrackPanelHost_Get()) panel->hideTrackPanel();
}
