/*
 * Edits the document's bar styles in a dialog whose four pages share one working copy, mGraphBar,
 * beside the list mBarStyles. Selecting a row copies its entry into mGraphBar, the controls and
 * the preview change that copy, and CacheCurBar puts it back, which must happen before the
 * selection or the list changes. New and pasted styles enter the document at once and are noted so
 * that Cancel can delete them; deletions and the new order wait for Apply. A click in the preview
 * is resolved to a component and part, and dragging then changes its offsets.
 */
#include "dialogs/format/cFormatBarStyles.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/app/IPromptHost.h"
#include "core/clip/Scrap.h"
#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/stream/cScrapRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/field/rFldDisp.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/draw/TextLayoutManager.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSeparator.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/pane/cRect.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cWindow.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewmodel/text/ItemDefaults.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/BarHits.h"
#include "views/schedule/graphics/BarStyleSample.h"

using namespace VADIZ;
using CT = cGraphBar::ComponentType;
using CP = cGraphBar::ComponentPart;

namespace {

const char* const kSource = "UI/Dialogs/uiFormatBarStyles";
cFormatBarStyles* sShown = nullptr;

// The stored style's point-id fields: start (5k + 1) and end (5k + 5) of component k.
UInt PointIdField(int k, bool end) { return UInt(5 * k + (end ? 5 : 1)); }
// The alert of a pasted style of another format.
constexpr Long kAlertCollection = 801;
constexpr Long kAlertOtherFormat = 30;
// Offsets dragged in the preview stay within these.
constexpr Long kDragLimit = 999;
// Offsets kept in one signed byte of the stored style.
constexpr Long kByteLimit = 127;

// The caller passes the line, so the exception names the place that failed and not this helper.
[[noreturn]] void Throw(const std::string& message, Long line) {
    throw cZOVException(message.c_str(), kSource, line);
}

// Binds one control to its member. Another id gives null and leaves the member alone, so
// HandlePreSetup can chain the calls with || and stop at the first match. The right id on a pane
// of another class throws, because later handlers use the member as a T.
template <class T>
T* Bind(cPane* pane, ULong id, ULong want, T*& member, const char* text) {
    if (id != want) return nullptr;
    member = dynamic_cast<T*>(pane);
    if (!member) Throw(text, __LINE__);
    return member;
}

// The view model's own choice, 0 when the document's default stands.
UInt CurrentStyleId(cVPlnDB* document) {
    // The document's own getter is asked only when there is no view model; without a document the
    // result is 0.
    IDocumentViewModel* model = document ? document->VPlnDB_SchedViewModel() : nullptr;
    return model ? model->getCurrentBarStyleId() : document ? document->getCurrentBarStyleId() : 0;
}

// Order table lines count from 1, and an unreadable line is passed over. PasteBarStyle uses this
// to avoid a second line for one style, HandleCancelButtonClick to avoid making a style current
// that is no longer listed.
bool OrderHolds(cVPlnDB* document, UInt id) {
    const cVLT* order = document ? document->VPlnDB_BarStyleOrdTbl() : nullptr;
    for (Long i = 1; order && i <= order->mNumLines; ++i) {
        UInt line = 0;
        if (order->Get_LData(i, &line) && line == id) return true;
    }
    return false;
}

// Clamps symmetrically: Within(140, 127) gives 127 and Within(-200, 127) gives -127, so the lowest
// value of a signed byte, -128, is not produced.
Long Within(Long v, Long limit) { return std::clamp(v, -limit, limit); }

}  // namespace

// ---- Opening ----

cFormatBarStyles* cFormatBarStyles::Shown() { return sShown; }

// Returns 0 when opening or running the dialog fails, otherwise mResult, which
// HandleApplyButtonClick sets to 1. Exceptions end here as log entries, and sShown is cleared on
// the failure paths as well.
Long cFormatBarStyles::Show(Int) {
    Long result = 0;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) Throw("cFormatBarStyles::Show: Failed to Read dialog resource", __LINE__);
        auto controller = std::make_unique<cFormatBarStyles>(window.get());
        cFormatBarStyles* self = controller.get();
        // The unique_ptr gives up the controller as it goes to the window, so from here on it is
        // reached through self.
        window->AttachPaneHelper(controller.release());
        // Taken before an edit can happen, because this is the style that Cancel makes current
        // again.
        self->mOriginalStyleId = CurrentStyleId(self->mDocument);
        struct Page {
            ULong id;
            const char* missing;
        } pages[] = {{kBarsPage, "cFormatBarStyles::Show: Failed to find view 1"},
                     {kScheduleLabelsPage, "cFormatBarStyles::Show: Failed to find view 2"},
                     {kResourceLabelsPage, "cFormatBarStyles::Show: Failed to find view 3"},
                     {kAlignmentPage, "cFormatBarStyles::Show: Failed to find view 4"}};
        // Each page pane gets a helper of its own that points back to self. They are attached
        // before Create so that the pages can bind and set up their controls; a page missing from
        // the layout stops the dialog.
        for (const Page& page : pages) {
            cPane* view = window->FindPaneByID(page.id);
            if (!view) Throw(page.missing, __LINE__);
            cPaneHelper* helper = nullptr;
            if (page.id == kBarsPage) helper = self->mBarsTab = new cBarsTab(self);
            if (page.id == kScheduleLabelsPage)
                helper = self->mScheduleLabelsTab = new cLabelsScheduleTab(self);
            if (page.id == kResourceLabelsPage)
                helper = self->mResourceLabelsTab = new cLabelsResourceTab(self);
            if (page.id == kAlignmentPage) helper = self->mAlignmentTab = new cAlignmentTab(self);
            view->AttachPaneHelper(helper);
        }
        window->Create();
        // HandlePreSetup must have bound the controls by now. A gap throws here, before the window
        // is shown and a handler follows a null member.
        self->ThrowIfNullControl();
        sShown = self;
        window->Show();
        sShown = nullptr;
        result = self->mResult;
    } catch (const std::exception& e) {
        W_Bug((std::string("cFormatBarStyles::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cFormatBarStyles::Show - failed");
    }
    sShown = nullptr;
    return result;
}

cFormatBarStyles::cFormatBarStyles(cDialogWindow* window) : mWindow(window) {
    if (!window)
        throw std::invalid_argument(
            "cFormatBarStyles::cFormatBarStyles: cDialogWindow *aDialogWindow param is NULL");
    // Without a schedule view in front, the schedule view belonging to the front calendar is used,
    // so the dialog also works from a calendar. If neither gives a view and a document, the
    // exception makes Show return 0.
    mView = cVPlnSRE::frontSRE(true);
    if (!mView)
        if (cCalendarView* calendar = cCalendarView::frontCalendarView(true))
            mView = calendar->CalViewUtil_SchedView();
    if (!mView)
        Throw("cFormatBarStyles::cFormatBarStyles: cVPlnSRE *mVPlnSRE is NULL...can't get SRE", __LINE__);
    mDocument = mView->utilDB();
    if (!mDocument)
        Throw("cFormatBarStyles::cFormatBarStyles: cVPlnDB *mVPlnDB is NULL...can't get DB", __LINE__);
    LoadList(0, false);
}

cFormatBarStyles::~cFormatBarStyles() {
    if (sShown == this) sShown = nullptr;
}

// Rebuilds mBarStyles from the document in the sequence of the order table and selects selectId,
// or the current style when selectById is false. mGraphBar is the scratch copy of the loop, so
// edits that were not saved before the call are lost. When no line matches, index stays 0 and
// SelectBar takes the first row.
void cFormatBarStyles::LoadList(UInt selectId, bool selectById) {
    mCurrentStyleId = CurrentStyleId(mDocument);
    mBarStyles.clear();
    const UInt wanted = selectById ? selectId : mCurrentStyleId;
    Long index = 0;
    const cVLT* order = mDocument->VPlnDB_BarStyleOrdTbl();
    for (Long i = 1; order && i <= order->mNumLines; ++i) {
        UInt id = 0;
        if (!order->Get_LData(i, &id)) continue;
        LoadBar(Int(id), mGraphBar);
        mBarStyles.push_back(mGraphBar);
        if (id == wanted || mCurrentStyleId == 0) index = Long(mBarStyles.size());
    }
    SelectBar(index);
}

void cFormatBarStyles::ThrowIfNullControl() const {
    if (!mTab || !mComponentLabel || !mComponentPopUp || !mComponentCustom || !mComponentTypePopUp ||
        !mComponentOptionsGroup || !mRevisedGroupView || !mActualGroupView || !mRevisedStyleGroupView ||
        !mRevisedSeperator || !mBarStyleListView || !mCopyBarStyleButton || !mNewBarStyleButton ||
        !mPasteBarStyleButton || !mDeleteBarStyleButton)
        Throw("cFormatBarStyles::ThrowIfNullControl: A dialog control is NULL", __LINE__);
    if (mBarsTab) mBarsTab->ThrowIfNullControl();
    if (mAlignmentTab) mAlignmentTab->ThrowIfNullControl();
}

// ---- Styles and points ----

void cFormatBarStyles::LoadBar(Int id, cGraphBar& bar) {
    // These nine points are cleared when id is 0, which stands for no stored style; the rest of
    // bar is then left as it was. For another id the stored record is assigned first and the point
    // ids are set on top of it.
    const struct {
        CT type;
        CP part;
    } points[] = {{cGraphBar::kScheduled, cGraphBar::kStartPoint},
                  {cGraphBar::kScheduled, cGraphBar::kMilestonePoint},
                  {cGraphBar::kScheduled, cGraphBar::kEndPoint},
                  {cGraphBar::kRevised, cGraphBar::kStartPoint},
                  {cGraphBar::kRevised, cGraphBar::kMilestonePoint},
                  {cGraphBar::kRevised, cGraphBar::kEndPoint},
                  {cGraphBar::kActual, cGraphBar::kStartPoint},
                  {cGraphBar::kActual, cGraphBar::kMilestonePoint},
                  {cGraphBar::kActual, cGraphBar::kEndPoint}};
    if (id == 0) {
        for (const auto& p : points) SetCurrentPointID(0, &bar, p.type, p.part);
        bar.mStyleId = 0;
        return;
    }
    rGraphBar record;
    mDocument->VPlnDB_Get_BarStyle(UInt(id), &record.style, true, false);
    record.textSource = mDocument;
    bar = record;
    // The ids are kept in pairs, start at 2k and end at 2k + 1 for component k. The revised end, k
    // = 1, is read from field 5 * 1 + 5 = 10 into ids[3]. Values that are not positive become 0.
    Int ids[6];
    for (int k = 0; k < 3; ++k)
        for (bool end : {false, true}) {
            const Int v =
                mDocument->DB_Get_Int(kBarStylesFile, kBarStylesFile, PointIdField(k, end), UInt(id));
            ids[2 * k + (end ? 1 : 0)] = v > 0 ? v : 0;
        }
    // Six stored ids feed ten points: a start id also serves the milestone point, and the revised
    // end id also serves the leader start. SaveBar has to choose among these slots when it writes
    // them back.
    SetCurrentPointID(ids[0], &bar, cGraphBar::kScheduled, cGraphBar::kStartPoint);
    SetCurrentPointID(ids[0], &bar, cGraphBar::kScheduled, cGraphBar::kMilestonePoint);
    SetCurrentPointID(ids[1], &bar, cGraphBar::kScheduled, cGraphBar::kEndPoint);
    SetCurrentPointID(ids[2], &bar, cGraphBar::kRevised, cGraphBar::kStartPoint);
    SetCurrentPointID(ids[2], &bar, cGraphBar::kRevised, cGraphBar::kMilestonePoint);
    SetCurrentPointID(ids[3], &bar, cGraphBar::kRevised, cGraphBar::kEndPoint);
    SetCurrentPointID(ids[3], &bar, cGraphBar::kRevised, cGraphBar::kLeaderStart);
    SetCurrentPointID(ids[4], &bar, cGraphBar::kActual, cGraphBar::kStartPoint);
    SetCurrentPointID(ids[4], &bar, cGraphBar::kActual, cGraphBar::kMilestonePoint);
    SetCurrentPointID(ids[5], &bar, cGraphBar::kActual, cGraphBar::kEndPoint);
    bar.mStyleId = UInt(id);
}

// Reverses LoadBar. A start point and a milestone point share one stored id, so only the slot for
// the style's present kind is written, and the revised end takes the leader's id while leaders are
// shown. A point picked for the form not in use is therefore not stored.
UInt cFormatBarStyles::SaveBar(cGraphBar& bar) {
    cGraphBarRecord record = bar.GetRecord();
    const bool milestone = bar.IsMilestone();
    const UInt* slot = bar.mPointIds;
    const Int ids[6] = {
        Int(slot[milestone ? cGraphBar::kSlotSchedMilestone : cGraphBar::kSlotSchedStart]),
        Int(slot[cGraphBar::kSlotSchedEnd]),
        Int(slot[milestone ? cGraphBar::kSlotRevMilestone : cGraphBar::kSlotRevStart]),
        Int(slot[bar.mRevised.mShowAsLeaders ? cGraphBar::kSlotLeader : cGraphBar::kSlotRevEnd]),
        Int(slot[milestone ? cGraphBar::kSlotActMilestone : cGraphBar::kSlotActStart]),
        Int(slot[cGraphBar::kSlotActEnd]),
    };
    // Id 0 adds a new style, another id overwrites the stored one. The result goes back into bar,
    // so that saving it again updates the same style.
    const UInt id = bar.mStyleId == 0
                        ? mDocument->VPlnDB_Add_BarStyle(&record.bar.style, ids, 0, false)
                        : mDocument->VPlnDB_Enter_BarStyle(&record.bar.style, ids, bar.mStyleId, false);
    bar.mStyleId = id;
    return id;
}

// Makes the entry at an index counted from 1 the working copy. An index outside the list selects
// row 1, and an empty list changes nothing. mGraphBar is overwritten, so callers run CacheCurBar
// first when its edits matter.
void cFormatBarStyles::SelectBar(Long index) {
    if (mBarStyles.empty()) return;
    if (index < 1 || index > Long(mBarStyles.size())) index = 1;
    mSelectedIndex = index;
    mGraphBar = mBarStyles[size_t(index - 1)];
    // The form in which the style is stored counts as set up, its alternative does not. A bar
    // stored with leaders gets kDfltRevLeaders true and kDfltRevBar false: its leaders keep their
    // look, and the first switch to a revised bar gets the defaults of ValidateBarStyleDefaults.
    const bool leaders = mGraphBar.mRevised.mShowAsLeaders, inBar = mGraphBar.mActual.mShowInScheduledBar;
    if (mGraphBar.IsMilestone()) {
        mDefaultsDone[kDfltSchedMilestone] = true;
        mDefaultsDone[kDfltSchedBar] = false;
        mDefaultsDone[kDfltRevMilestone] = !leaders;
        mDefaultsDone[kDfltRevMilestoneLeaders] = leaders;
        mDefaultsDone[kDfltActMilestone] = !inBar;
        mDefaultsDone[kDfltActMilestoneInBar] = inBar;
    } else {
        mDefaultsDone[kDfltSchedBar] = true;
        mDefaultsDone[kDfltSchedMilestone] = false;
        mDefaultsDone[kDfltRevBar] = !leaders;
        mDefaultsDone[kDfltRevLeaders] = leaders;
        mDefaultsDone[kDfltActBar] = !inBar;
        mDefaultsDone[kDfltActInBar] = inBar;
    }
    ValidateCurrentPart();
    VDPointIDPolyHandles(false);
    ValidateBarStyleDefaults();
}

// Puts the working copy back into its row. With index 0, as DeleteBarStyle leaves it after
// removing the last entry, nothing is written.
void cFormatBarStyles::CacheCurBar() {
    if (mSelectedIndex >= 1 && mSelectedIndex <= Long(mBarStyles.size()))
        mBarStyles[size_t(mSelectedIndex - 1)] = mGraphBar;
}

// Chooses the part that stands for the whole component: the milestone point or the bar, and for
// revised leaders the leader start or the leader line. Without this step a change of type or kind
// could leave mCurrentPart naming a part that the present form does not have.
void cFormatBarStyles::ValidateCurrentPart() {
    const bool milestone = mGraphBar.IsMilestone();
    mCurrentPart = milestone ? cGraphBar::kMilestonePoint : cGraphBar::kBar;
    if (mCurrentType == cGraphBar::kRevised && mGraphBar.mRevised.mShowAsLeaders)
        mCurrentPart = milestone ? cGraphBar::kLeaderStart : cGraphBar::kLeaderLine;
}

// Gives a look to each form of the style that has not been set up yet. Bar and milestone, leaders
// and separate bar, progress inside the scheduled bar and beside it have flags of their own, so
// only the forms now in use are filled in and the others wait until they are chosen.
void cFormatBarStyles::ValidateBarStyleDefaults() {
    cGraphBar& g = mGraphBar;
    auto look = [](cCommonComponentPart& p, const cZOVColor& fill, Long size) {
        p.mFillColor = fill;
        p.mFillPattern = 1;
        p.mFillSize = size;
    };
    // Tests and sets the flag in one step. Defaults thus go in a single time, and switching a form
    // off and on again keeps what the user changed in between.
    auto once = [this](DefaultsFlag flag) {
        if (mDefaultsDone[flag]) return false;
        mDefaultsDone[flag] = true;
        return true;
    };
    const Long schedBar = g.mScheduled.mBar.mFillSize,
               schedMilestone = g.mScheduled.mMilestonePoint.mFillSize;
    auto leaders = [&](DefaultsFlag flag) {
        if (!once(flag)) return;
        // The line gets a positive offset, on the opposite side from the separate revised bar,
        // whose default is negative. For a scheduled bar 7 high it is 7 / 2 + 9 = 12.
        g.mRevised.mLeaderLine.mVerticalOffset = Within(schedBar / 2 + 9, kByteLimit);
        SetCurrentPointID(4, &g, cGraphBar::kRevised, cGraphBar::kLeaderStart);
        look(g.mRevised.mLeaderStart, cZOVColor::blue, 11);
        look(g.mRevised.mLeaderEnd, cZOVColor::blue, 11);
        g.mRevised.mLeaderLine.mFillSize = 1;
    };
    if (!g.IsMilestone()) {
        if (once(kDfltSchedBar)) {
            SetCurrentPointID(2, &g, cGraphBar::kScheduled, cGraphBar::kEndPoint);
            SetCurrentPointID(1, &g, cGraphBar::kScheduled, cGraphBar::kStartPoint);
            look(g.mScheduled.mBar, cZOVColor::darkGray, 7);
        }
        if (g.mRevised.mShowAsLeaders) {
            leaders(kDfltRevLeaders);
        } else if (once(kDfltRevBar)) {
            SetCurrentPointID(2, &g, cGraphBar::kRevised, cGraphBar::kEndPoint);
            SetCurrentPointID(1, &g, cGraphBar::kRevised, cGraphBar::kStartPoint);
            look(g.mRevised.mBar, cZOVColor::blue, 7);
            // Half the scheduled bar and a gap of 3: for a height of 7 this gives -3 - 3 = -6.
            g.mRevised.mBar.mVerticalOffset = Within(-3 - schedBar / 2, kByteLimit);
        }
        if (g.mActual.mShowInScheduledBar) {
            if (once(kDfltActInBar)) {
                g.mActual.mProgressColor = cZOVColor::red;
                g.mActual.mProgressPattern = 1;
            }
        } else if (once(kDfltActBar)) {
            SetCurrentPointID(2, &g, cGraphBar::kActual, cGraphBar::kEndPoint);
            SetCurrentPointID(1, &g, cGraphBar::kActual, cGraphBar::kStartPoint);
            g.mActual.mStartPoint.mFillSize = 11;
            g.mActual.mEndPoint.mFillSize = 11;
            look(g.mActual.mBar, cZOVColor::red, 7);
            // The actual bar has to clear the scheduled bar and also the revised one when that is
            // a bar of its own, so the lower offset wins. With a scheduled bar 7 high and a
            // revised bar 7 high at -6, the candidates are -6 and -6 - 3 - 3 = -12, and -12 is
            // taken; beside leaders it stays at -6.
            Long offset = -3 - schedBar / 2;
            if (!g.mRevised.mShowAsLeaders)
                offset =
                    std::min(offset, g.mRevised.mBar.mVerticalOffset - g.mRevised.mBar.mFillSize / 2 - 3);
            g.mActual.mBar.mVerticalOffset = Within(offset, kByteLimit);
        }
        return;
    }
    if (once(kDfltSchedMilestone)) {
        SetCurrentPointID(1, &g, cGraphBar::kScheduled, cGraphBar::kMilestonePoint);
        look(g.mScheduled.mMilestonePoint, cZOVColor::darkGray, 11);
    }
    if (g.mRevised.mShowAsLeaders) {
        leaders(kDfltRevMilestoneLeaders);
    } else if (once(kDfltRevMilestone)) {
        SetCurrentPointID(1, &g, cGraphBar::kRevised, cGraphBar::kMilestonePoint);
        look(g.mRevised.mMilestonePoint, cZOVColor::blue, 11);
        // Milestones use a gap of 5: a scheduled milestone of size 11 gives -5 - 5 = -10.
        g.mRevised.mMilestonePoint.mVerticalOffset = Within(-5 - schedMilestone / 2, kByteLimit);
    }
    if (g.mActual.mShowInScheduledBar) {
        if (once(kDfltActMilestoneInBar)) {
            g.mActual.mProgressColor = cZOVColor::red;
            g.mActual.mProgressPattern = 1;
        }
    } else if (once(kDfltActMilestone)) {
        SetCurrentPointID(1, &g, cGraphBar::kActual, cGraphBar::kMilestonePoint);
        look(g.mActual.mMilestonePoint, cZOVColor::red, 11);
        // Stacked like the actual bar, with the milestone gap. Behind a revised milestone of size
        // 11 at -10 the offset becomes -10 - 5 - 5 = -20; beside leaders only the scheduled
        // milestone counts.
        Long offset = -5 - schedMilestone / 2;
        if (!g.mRevised.mShowAsLeaders)
            offset = std::min(offset, g.mRevised.mMilestonePoint.mVerticalOffset -
                                          g.mRevised.mMilestonePoint.mFillSize / 2 - 5);
        g.mActual.mMilestonePoint.mVerticalOffset = Within(offset, kByteLimit);
    }
}

// Sets a point's id together with the shape and polygon data that the document holds for it, so
// that the three stay in step. A null bar means mGraphBar, and a type or part of 0 means the
// current one. Parts without a point slot are ignored, and a negative id is stored as 0.
void cFormatBarStyles::SetCurrentPointID(Int id, cGraphBar* bar, Long type, Long part) {
    if (!bar) bar = &mGraphBar;
    const CT t = type == 0 ? mCurrentType : CT(type);
    const CP p = part == 0 ? mCurrentPart : CP(part);
    const int slot = cGraphBar::PointSlotOf(t, p);
    if (slot < 0) return;
    bar->mPointIds[slot] = UInt(std::max<Int>(id, 0));
    Int shape = 0;
    char* data = nullptr;
    Long offset = 0, size = 0;
    if (mDocument)
        mDocument->VPlnDB_Get_BarPoint(UInt(std::max<Int>(id, 0)), nullptr, nullptr, true, &shape, &data,
                                       &offset, &size);
    bar->SetPointType(t, p, shape);
    // The polygon starts at offset within data. A point without data passes null and size 0, so
    // the polygon of the previous id is not handed on.
    bar->setPointData(t, p, data && size > 0 ? data + offset : nullptr, data && size > 0 ? ULong(size) : 0);
}

// A part without a point slot reports 0, the same as an empty slot.
Int cFormatBarStyles::GetCurrentPointID() {
    const int slot = cGraphBar::PointSlotOf(mCurrentType, mCurrentPart);
    return slot < 0 ? Int(0) : Int(mGraphBar.mPointIds[slot]);
}

// Reads each point's shape and polygon again from the document by the id already in its slot.
// SelectBar refreshes only the working copy; with all set, the listed styles are refreshed too.
void cFormatBarStyles::VDPointIDPolyHandles(bool all) {
    auto refresh = [this](cGraphBar& bar) {
        const struct {
            CT type;
            CP part;
        } order[] = {{cGraphBar::kScheduled, cGraphBar::kStartPoint},
                     {cGraphBar::kScheduled, cGraphBar::kEndPoint},
                     {cGraphBar::kScheduled, cGraphBar::kMilestonePoint},
                     {cGraphBar::kRevised, cGraphBar::kStartPoint},
                     {cGraphBar::kRevised, cGraphBar::kEndPoint},
                     {cGraphBar::kRevised, cGraphBar::kMilestonePoint},
                     {cGraphBar::kRevised, cGraphBar::kLeaderEnd},
                     {cGraphBar::kRevised, cGraphBar::kLeaderStart},
                     {cGraphBar::kActual, cGraphBar::kStartPoint},
                     {cGraphBar::kActual, cGraphBar::kEndPoint},
                     {cGraphBar::kActual, cGraphBar::kMilestonePoint}};
        for (const auto& o : order)
            SetCurrentPointID(Int(bar.mPointIds[cGraphBar::PointSlotOf(o.type, o.part)]), &bar, o.type,
                              o.part);
    };
    refresh(mGraphBar);
    if (all)
        for (cGraphBar& bar : mBarStyles) refresh(bar);
}

// Clears the id wherever it is used, in the working copy and in the list, so that a later save
// does not store it. Only the ids change here; shapes and polygons follow when SetCurrentPointID
// next runs for the slot.
void cFormatBarStyles::ForgetPointID(UInt id) {
    if (id == 0) return;
    auto forget = [this, id](cGraphBar& bar) {
        for (UInt& slot : bar.mPointIds)
            if (slot == id) slot = 0;
    };
    forget(mGraphBar);
    for (cGraphBar& bar : mBarStyles) forget(bar);
}

// Turns a hit code of the graph into the current type and part. Codes 1 to 3 are scheduled, 4 to 6
// revised, 7 to 9 actual, and within each three the order is start, body, end; 10 is the whole bar
// and keeps the type. Code 9 gives the actual end point, or the milestone point for a milestone
// style. Other codes return false and change nothing.
bool cFormatBarStyles::SetCurrentPartType(Int code) {
    const bool milestone = mGraphBar.IsMilestone(), leaders = mGraphBar.mRevised.mShowAsLeaders;
    const bool barsPage = CurrentTab() == 1;
    if (code == 10) {
        mCurrentPart = cGraphBar::kWholeBar;
        return true;
    }
    if (code < 1 || code > 9) return false;
    const Int n = Int((code - 1) % 3);
    const CP byPosition[3] = {cGraphBar::kStartPoint, cGraphBar::kBar, cGraphBar::kEndPoint};
    if (code <= 3) {
        mCurrentType = cGraphBar::kScheduled;
    } else if (code <= 6) {
        mCurrentType = cGraphBar::kRevised;
        // Leaders have parts of their own, so the revised codes are mapped separately. For a bar
        // style, code 5 means the leader line on the other pages, but on the bars page each of the
        // three codes selects the leader start.
        if (leaders) {
            const CP leaderParts[3] = {cGraphBar::kLeaderStart, cGraphBar::kLeaderLine,
                                       cGraphBar::kLeaderEnd};
            if (milestone) {
                if (!barsPage)
                    mCurrentPart = cGraphBar::kLeaderStart;
                else if (n < 2)
                    mCurrentPart = leaderParts[n];
            } else {
                mCurrentPart = barsPage ? cGraphBar::kLeaderStart : leaderParts[n];
            }
            return true;
        }
    } else {
        mCurrentType = cGraphBar::kActual;
    }
    mCurrentPart = milestone ? cGraphBar::kMilestonePoint : byPosition[n];
    return true;
}

// ---- Help, tab and main controls ----

Long cFormatBarStyles::CurrentTab() const { return mTab ? std::max<Long>(mTab->GetControlValue(), 1) : 1; }

// The page number is added to the layout number, so each page has its own help index.
Long cFormatBarStyles::GetHelpIndex() { return mTab ? kLayout + mTab->GetControlValue() : kLayout; }

bool cFormatBarStyles::HandlePreSetup(cPane* pane, ULong id) {
    // The || chain stops at the first control whose id matches, so one call binds at most one
    // member; false tells the caller that the id belongs to none of them.
    bool bound = Bind(pane, id, kTab, mTab, "cFormatBarStyles::HandlePreSetup: mTab control is NULL") ||
                 Bind(pane, id, kComponentLabel, mComponentLabel,
                      "cFormatBarStyles::HandlePreSetup: mComponentLabel control is NULL") ||
                 Bind(pane, id, kComponentPopUp, mComponentPopUp,
                      "cFormatBarStyles::HandlePreSetup: mComponentPopUp control is NULL") ||
                 Bind(pane, id, kPreview, mComponentCustom,
                      "cFormatBarStyles::HandlePreSetup: mComponentCustom control is NULL") ||
                 Bind(pane, id, kComponentTypePopUp, mComponentTypePopUp,
                      "cFormatBarStyles::HandlePreSetup: mComponentTypePopUp control is NULL") ||
                 Bind(pane, id, kComponentOptionsGroup, mComponentOptionsGroup,
                      "cFormatBarStyles::HandlePreSetup: mComponentOptionsGroup control is NULL") ||
                 Bind(pane, id, kRevisedGroup, mRevisedGroupView,
                      "cFormatBarStyles::HandlePreSetup: mRevisedGroupView control is NULL") ||
                 Bind(pane, id, kActualGroup, mActualGroupView,
                      "cFormatBarStyles::HandlePreSetup: mActualGroupView control is NULL") ||
                 Bind(pane, id, kRevisedStyleGroup, mRevisedStyleGroupView,
                      "cFormatBarStyles::HandlePreSetup: mRevisedStyleGroupView control is NULL") ||
                 Bind(pane, id, kRevisedSeparator, mRevisedSeperator,
                      "cFormatBarStyles::HandlePreSetup: mRevisedSeperator control is NULL") ||
                 Bind(pane, id, kStyleList, mBarStyleListView,
                      "cFormatBarStyles::HandlePreSetup: mBarStyleListView control is NULL") ||
                 Bind(pane, id, kCopyButton, mCopyBarStyleButton,
                      "cFormatBarStyles::HandlePreSetup: mCopyBarStyleButton control is NULL") ||
                 Bind(pane, id, kNewButton, mNewBarStyleButton,
                      "cFormatBarStyles::HandlePreSetup: mNewBarStyleButton control is NULL") ||
                 Bind(pane, id, kPasteButton, mPasteBarStyleButton,
                      "cFormatBarStyles::HandlePreSetup: mPasteBarStyleButton control is NULL") ||
                 Bind(pane, id, kDeleteButton, mDeleteBarStyleButton,
                      "cFormatBarStyles::HandlePreSetup: mDeleteBarStyleButton control is NULL");
    return bound;
}

bool cFormatBarStyles::HandleTabSetup(cTab*, ULong id) { return id == kTab; }

bool cFormatBarStyles::HandleTabClick(cTab* tab, ULong id) {
    if (id != kTab) return false;
    const Long page = tab->GetControlValue();
    if (page >= 1 && page <= 4) {
        // The shared controls are enabled by page, and the preview draws something different on
        // each, so both have to follow the new tab.
        ValidateHelperParent();
        if (mComponentCustom) mComponentCustom->Invalidate();
    }
    return true;
}

bool cFormatBarStyles::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kComponentLabel) return false;
    CurrentTab() == 1 ? text->Enable() : text->Disable();
    return true;
}

bool cFormatBarStyles::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    // The component can be chosen only on the bars page; elsewhere the pop-up still shows the
    // current one but is disabled.
    if (id == kComponentPopUp) {
        menu->SetControlValue(mCurrentType == cGraphBar::kScheduled ? 1
                              : mCurrentType == cGraphBar::kRevised ? 2
                                                                    : 3);
        CurrentTab() == 1 ? menu->Enable() : menu->Disable();
        return true;
    }
    if (id == kComponentTypePopUp) {
        menu->SetControlValue(mGraphBar.IsMilestone() ? 2 : 1);
        return true;
    }
    return false;
}

bool cFormatBarStyles::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    if (id == kComponentPopUp) {
        const Long item = menu->GetControlValue();
        if (item < 1 || item > 3) return true;
        mCurrentType = item == 1   ? cGraphBar::kScheduled
                       : item == 2 ? cGraphBar::kRevised
                                   : cGraphBar::kActual;
        ValidateCurrentPart();
        ValidateHelperParent();
        if (mComponentCustom) mComponentCustom->Invalidate();
        return true;
    }
    if (id == kComponentTypePopUp) {
        const Long item = menu->GetControlValue();
        if (item != 1 && item != 2) return true;
        // The order matters: the new kind must be set before its defaults are filled in, and both
        // before CacheCurBar copies the result into the list. ValidateCurrentPart then corrects
        // the part for revised leaders, which the line after this one does not consider.
        mGraphBar.SetMilestone(item == 2);
        mCurrentPart = item == 2 ? cGraphBar::kMilestonePoint : cGraphBar::kBar;
        SetDirty();
        ValidateBarStyleDefaults();
        ValidateCurrentPart();
        CacheCurBar();
        ValidateHelperParent();
        RedrawStyleList();
        if (mComponentCustom) mComponentCustom->Invalidate();
        return true;
    }
    return false;
}

bool cFormatBarStyles::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != kComponentOptionsGroup) return false;
    // The scheduled component has no options, so the box is enabled only for the revised and
    // actual ones.
    CurrentTab() == 1 && mCurrentType != cGraphBar::kScheduled ? box->Enable() : box->Disable();
    return true;
}

bool cFormatBarStyles::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    const bool bars = CurrentTab() == 1;
    // The option groups take turns by component type: the two revised groups show for the revised
    // component, the actual group for the actual one, and none of them for the scheduled one.
    if (id == kRevisedGroup || id == kRevisedStyleGroup) {
        mCurrentType == cGraphBar::kRevised ? group->Show() : group->Hide();
        if (id == kRevisedGroup)
            group->SetControlValue(mGraphBar.mRevised.mLeaderOption ? kRevisedOptionOn : kRevisedOptionOff);
        else
            group->SetControlValue(mGraphBar.mRevised.mShowAsLeaders ? kRevisedLeaders : kRevisedBar);
        bars ? group->Enable() : group->Disable();
        return true;
    }
    if (id == kActualGroup) {
        mCurrentType == cGraphBar::kActual ? group->Show() : group->Hide();
        group->SetControlValue(mGraphBar.mActual.mShowInScheduledBar ? kActualInBar : kActualSeparate);
        bars ? group->Enable() : group->Disable();
        return true;
    }
    return false;
}

// Each group accepts only the ids of its own buttons; another value counts as handled but changes
// nothing. After a valid choice the common tail fills in defaults for a form used for the first
// time, then caches the style and refreshes the controls, the list and the preview.
bool cFormatBarStyles::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const Long value = group->GetControlValue();
    if (id == kRevisedGroup) {
        if (value != kRevisedOptionOn && value != kRevisedOptionOff) return true;
        mGraphBar.mRevised.mLeaderOption = value == kRevisedOptionOn;
    } else if (id == kActualGroup) {
        if (value != kActualSeparate && value != kActualInBar) return true;
        mGraphBar.mActual.mShowInScheduledBar = value == kActualInBar;
        ValidateCurrentPart();
    } else if (id == kRevisedStyleGroup) {
        if (value != kRevisedBar && value != kRevisedLeaders) return true;
        mGraphBar.mRevised.mShowAsLeaders = value == kRevisedLeaders;
        // Choosing leaders selects the leader start, whereas ValidateCurrentPart would give a bar
        // style the leader line. Going back to a bar selects the milestone point or the body.
        if (value == kRevisedLeaders)
            mCurrentPart = cGraphBar::kLeaderStart;
        else
            mCurrentPart = mGraphBar.IsMilestone() ? cGraphBar::kMilestonePoint : cGraphBar::kBar;
    } else {
        return false;
    }
    ValidateBarStyleDefaults();
    CacheCurBar();
    ValidateHelperParent();
    SetDirty();
    RedrawStyleList();
    if (mComponentCustom) mComponentCustom->Invalidate();
    return true;
}

bool cFormatBarStyles::HandleSeperatorSetup(cSeparator* separator, ULong id) {
    if (id != kRevisedSeparator) return false;
    mCurrentType == cGraphBar::kRevised ? separator->Show() : separator->Hide();
    return true;
}

// ---- The style list ----

bool cFormatBarStyles::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kStyleList) return false;
    // The row count and the selection are set only when they differ from the members; the rows are
    // redrawn in either case, since a style can change without either of them changing.
    if (list->GetRowCount() != Long(mBarStyles.size())) list->SetNumberRows(Long(mBarStyles.size()), true);
    if (mSelectedIndex >= 1 && !list->IsItemSelected(mSelectedIndex, 1))
        list->SetItemSelection(mSelectedIndex, 1, true, true);
    list->InvalidateRows(1, Long(mBarStyles.size()));
    return true;
}

bool cFormatBarStyles::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id != kStyleList) return false;
    // The cell has no text because HandleListViewCustomDrawCell paints a sample of the style
    // instead.
    item.mText.clear();
    return true;
}

bool cFormatBarStyles::HandleListViewCustomDrawCell(cListView*, ULong id, cCustomListViewItem& item) {
    if (id != kStyleList) return false;
    const Long row = item.mItem.mRow;
    if (!item.mContext || row < 1 || row > Long(mBarStyles.size())) return true;
    // The selected row is drawn from the working copy, so edits show in the list before
    // CacheCurBar has stored them.
    const cGraphBar& style = row == mSelectedIndex ? mGraphBar : mBarStyles[size_t(row - 1)];
    cRect r = item.mRect;
    r.left += 4;
    r.right -= 4;
    const Long h = r.bottom - r.top;
    // The sample has to fit the row, so sizes and offsets are limited by its height. A row 20 high
    // takes its limits from 20 - 2 = 18 for sizes and 20 / 3 - 1 = 5 for offsets; a row too low
    // for a size of 1 stays empty.
    const Int maxSize = BarStyleSample_Odd(h - 2),
              maxOffset = std::max<Int>(BarStyleSample_Odd(h / 3 - 1), 0);
    if (maxSize < 1) return true;
    cGraphBarRecord record = style.GetRecord();
    // Only the scheduled component is fitted. Its packed blocks are unpacked, limited and packed
    // again in a record that belongs to this call, so the style itself keeps its real sizes.
    rCOMPONENTPARTDef& scheduled = record.bar.style.parts[0];
    rBarPoint start = BarPoint_From_Block(scheduled.startAppearance);
    rBar body = Bar_From_Block(scheduled.bodyAppearance);
    rBarPoint end = BarPoint_From_Block(scheduled.endAppearance);
    start.size = std::min(start.size, maxSize);
    body.height = std::min(body.height, maxSize);
    end.size = std::min(end.size, maxSize);
    for (Int* offset : {&start.hOffset, &start.vOffset, &end.hOffset, &end.vOffset})
        *offset = Int(Within(*offset, maxOffset));
    BarPoint_To_Block(start, scheduled.startAppearance);
    Bar_To_Block(body, scheduled.bodyAppearance);
    BarPoint_To_Block(end, scheduled.endAppearance);
    // Labels would not fit in a row, so the sample is drawn without them.
    record.bar.style.numDataDisp = 0;
    const Rect sample{Int(r.top), Int(r.left + 1), Int(r.bottom), Int(r.right - 2)};
    ZOV::TextLayoutManager::StateSaver saver(*item.mContext);
    GET_GraphBar_FOR_RECT(&record.bar, 1, sample, 20, NilD);
    DRAW_GRAPH_BAR(*item.mContext, &record.bar, kLabelMode_All);
    return true;
}

bool cFormatBarStyles::HandleListViewItemClick(cListView* list, ULong id, cListViewItem& item) {
    if (id != kStyleList) return false;
    const Long previous = mSelectedIndex;
    // A click on the selected row ends here; loading it again would replace the working copy by
    // the older list entry.
    if (item.mRow < 1 || item.mRow > Long(mBarStyles.size()) || item.mRow == previous) return true;
    CacheCurBar();
    SelectBar(item.mRow);
    ValidateHelperParent();
    list->InvalidateRows(previous, previous);
    if (mComponentCustom) mComponentCustom->Invalidate();
    return true;
}

bool cFormatBarStyles::HandleListViewRowMove(cListView*, ULong id, cDragDropNotify& move) {
    if (id != kStyleList) return false;
    const Long from = move.mFromRow, to = move.mToRow, n = Long(mBarStyles.size());
    if (from < 1 || from > n || to < 1 || to > n || from == to) return true;
    // The working copy goes back to its row while mSelectedIndex still fits the list; after the
    // move that index may belong to another style.
    CacheCurBar();
    // The entry is copied out because erase destroys it. Moving row 2 to row 4 in A B C D leaves A
    // C D after the erase, and the insert at index 3 gives A C D B, so to is the final row in both
    // directions. The document's order follows on Apply.
    cGraphBar moved = mBarStyles[size_t(from - 1)];
    mBarStyles.erase(mBarStyles.begin() + (from - 1));
    mBarStyles.insert(mBarStyles.begin() + (to - 1), moved);
    SelectBar(to);
    SetDirty();
    ValidateHelperParent();
    return true;
}

bool cFormatBarStyles::HandleListViewItemDelete(cListView*, ULong id, cListViewItem&) {
    if (id != kStyleList) return false;
    // Deleting in the list does not pass through the button, so DeleteBarStyle checks for the
    // default style itself.
    DeleteBarStyle();
    return true;
}

bool cFormatBarStyles::HandleListViewItemInsert(cListView*, ULong id, Long) {
    if (id != kStyleList) return false;
    NewBarStyle();
    return true;
}

void cFormatBarStyles::RedrawStyleList() {
    if (mBarStyleListView) mBarStyleListView->InvalidateRows(1, Long(mBarStyles.size()));
}

// ---- Buttons ----

bool cFormatBarStyles::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id == kPasteButton) {
        // Pasting needs a bar style on the clipboard; CopyBarStyle validates the dialog when it
        // ends so that this test runs again.
        FIND_SCRAP(kScrapKind) ? button->Enable() : button->Disable();
        return true;
    }
    if (id == kDeleteButton) {
        const bool isDefault = Long(mGraphBar.mStyleId) == mDocument->getDefaultBarStyleId();
        !isDefault&& mSelectedIndex <= Long(mBarStyles.size()) ? button->Enable() : button->Disable();
        return true;
    }
    return id == kCopyButton || id == kNewButton;
}

bool cFormatBarStyles::HandlePushButtonClick(cPushButton*, ULong id) {
    switch (id) {
    case kCopyButton:
        CopyBarStyle();
        return true;
    case kNewButton:
        NewBarStyle();
        return true;
    case kPasteButton:
        PasteBarStyle();
        return true;
    case kDeleteButton:
        DeleteBarStyle();
        return true;
    default:
        return false;
    }
}

// Puts the edited style on the clipboard as a stream. The clipboard must be opened before it is
// emptied, and once opened it is closed whatever happens in between. It is filled only when both
// the version and the style were written without error.
void cFormatBarStyles::CopyBarStyle() {
    CacheCurBar();
    if (!OPEN_SCRAP()) {
        Bug_Beep("BarTbl_Copy - OPEN_SCRAP failed");
        return;
    }
    if (!EMPTY_SCRAP()) {
        Bug_Beep("BarTbl_Copy - EMPTY_SCRAP failed");
    } else if (mGraphBar.mStyleId != 0) {
        auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
        INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native);
        // The stream carries the edited state: the edited style goes into the document for the
        // write, and the stored one comes back whatever the write gave, modified flag and all.
        const bool wasModified = mDocument->DB_Mod();
        // The stored style must be read before the edited one overwrites it, otherwise nothing
        // would be left to put back. Both saves work on separate copies, so mGraphBar keeps the
        // user's edits.
        cGraphBar stored;
        LoadBar(Int(mGraphBar.mStyleId), stored);
        cGraphBar edited = mGraphBar;
        SaveBar(edited);
        // The version goes first because PasteBarStyle reads it before it lets the document read
        // the style.
        Int err = stream->RWBf_Apnd_Version();
        if (err == 0) err = mDocument->VPlnDB_Appnd_BarStyle_To_RWBf(mGraphBar.mStyleId, true, stream.get());
        SaveBar(stored);
        if (!wasModified) mDocument->DB_Flag_Mod(false, nullptr);
        if (err == 0) {
            stream->RWBf_Flush_Blk();
            stream->ScrapRWBf_Put_Scrap(kScrapKind);
        }
    }
    if (!CLOSE_SCRAP()) Bug_Beep("BarTbl_Copy - CLOSE_SCRAP failed");
    ValidateHelperParent();
}

// Shared end of New and Paste for a style that the document already holds. It loads the style into
// mGraphBar, so the caller must have cached the previous one, and notes the id so that Cancel can
// delete the style again.
void cFormatBarStyles::InsertEntered(UInt id) {
    LoadBar(Int(id), mGraphBar);
    mAddedStyles.push_back(id);
    // The new style goes directly below the selected one: with row 2 selected, at is 2 and the
    // style becomes row 3. With nothing selected it becomes row 1.
    const Long at = std::clamp<Long>(mSelectedIndex, 0, Long(mBarStyles.size()));
    mBarStyles.insert(mBarStyles.begin() + at, mGraphBar);
    SelectBar(at + 1);
    if (mBarStyleListView) mBarStyleListView->SetNumberRows(Long(mBarStyles.size()), true);
    ValidateHelperParent();
    SetDirty();
    if (mComponentCustom) mComponentCustom->Invalidate();
}

void cFormatBarStyles::NewBarStyle() {
    CacheCurBar();
    rBarStyle style;
    GET_DEFAULT_BarStyle(&style);
    // In start and end pairs for the three components, these are the point ids that
    // ValidateBarStyleDefaults also gives to a new bar.
    const Int ids[6] = {1, 2, 1, 2, 1, 2};
    const UInt id = mDocument->VPlnDB_Add_BarStyle(&style, ids, 0, false);
    // An id of 0 means that the document did not add the style; the list then stays as it is.
    if (id != 0) InsertEntered(id);
}

// Enters a style from the clipboard into the document at once and then treats it like a new one.
// An empty or unreadable clipboard ends the paste silently, while data in another format number
// brings up an alert, since the style could not be read as the current format.
void cFormatBarStyles::PasteBarStyle() {
    CacheCurBar();
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(stream.get(), 512, false, MachineType_Native);
    if (stream->ScrapRWBf_Load_Scrap(kScrapKind) < 1) return;
    if (stream->RWBf_Read_Version() != 0) return;
    if (stream->RWBf_FormatNum() != RWBf_Cur_FormatNum) {
        PromptHost().SHOW_OK_ALERT(0, kAlertCollection, kAlertOtherFormat);
        return;
    }
    const Long id = mDocument->VPlnDB_Enter_BarStyle_From_RWBf(stream.get(), 0, true);
    if (id <= 0) return;
    // The document enters it as a style of its own: it joins the order at the end.
    const UInt entered = UInt(id);
    // Reading a style from the stream may or may not have listed it, so the line is added only
    // when it is absent; a duplicate would show the style twice in LoadList.
    if (cVLT* order = mDocument->VPlnDB_BarStyleOrdTbl(); order && !OrderHolds(mDocument, entered))
        order->Ins_LDataPtr(0, &entered);
    InsertEntered(UInt(id));
}

// Takes the style out of the list only; its id is kept in mDeletedStyles, and the document deletes
// it on Apply. Cancel thus has nothing to restore for a deleted style.
void cFormatBarStyles::DeleteBarStyle() {
    CacheCurBar();
    if (Long(mGraphBar.mStyleId) == mDocument->getDefaultBarStyleId()) return;
    if (mSelectedIndex < 1 || mSelectedIndex > Long(mBarStyles.size())) return;
    mDeletedStyles.push_back(mBarStyles[size_t(mSelectedIndex - 1)].mStyleId);
    mBarStyles.erase(mBarStyles.begin() + (mSelectedIndex - 1));
    // The same row number now holds the next style: deleting row 2 of 5 selects the former row 3,
    // and deleting row 5 of 5 selects row 1. The index is set to 0 first, so that an emptied list,
    // which SelectBar ignores, ends with no selection.
    const Long again = mSelectedIndex;
    mSelectedIndex = 0;
    SelectBar(again);
    if (mBarStyleListView) mBarStyleListView->SetNumberRows(Long(mBarStyles.size()), true);
    ValidateHelperParent();
    SetDirty();
    if (mComponentCustom) mComponentCustom->Invalidate();
}

// ---- Apply and Cancel ----

bool cFormatBarStyles::HandleApplyButtonClick() {
    // Deletes first, then saves each listed style and collects the ids in a new order table. The
    // document receives that table after the saves, because an entry's id is certain only once
    // SaveBar has returned it.
    auto order = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(2));
    CacheCurBar();
    bool currentDeleted = false;
    for (Long id : mDeletedStyles) {
        // The current style is read before each delete, since the document could name another one
        // afterwards.
        const UInt current = CurrentStyleId(mDocument);
        mDocument->VPlnDB_Delete_BarStyle(UInt(id), false);
        if (current == UInt(id)) currentDeleted = true;
    }
    // The first listed style becomes the current one when the old current style was deleted. If
    // that entry has no id yet, the one returned by SaveBar is used.
    UInt first = 0;
    bool noted = false;
    for (cGraphBar& entry : mBarStyles) {
        if (!noted) {
            first = entry.mStyleId;
            noted = true;
        }
        const UInt id = SaveBar(entry);
        if (first == 0) first = id;
        order->Ins_LDataPtr(0, &id);
    }
    mDocument->VPlnDB_Set_BarStyleOrdTbl(order.get());
    if (currentDeleted && first != 0) mDocument->setCurrentBarStyleId(first);
    // The window's main view is redrawn to show the new styles; without a view, a window or a host
    // this step is left out.
    if (CommandHandler* window = mView ? mView->containingWindow() : nullptr)
        if (ICommandChainHost* host = CommandChainHost_Get())
            if (auto* main = dynamic_cast<cUtil*>(host->DisplayedMainUtil(window))) main->invalidate();
    mResult = 1;
    mDeletedStyles.clear();
    // Styles kept by Apply are the document's own now: a later Cancel leaves them, and the
    // current style after Apply is the one Cancel restores.
    mAddedStyles.clear();
    mOriginalStyleId = CurrentStyleId(mDocument);
    // Reloading gives the list the styles as the document now stores them, and selecting by id
    // keeps the same style selected.
    LoadList(mGraphBar.mStyleId, true);
    if (mBarStyleListView) mBarStyleListView->SetNumberRows(Long(mBarStyles.size()), true);
    RedrawStyleList();
    return true;
}

// Undoes what reached the document before Apply. The original style is made current before the
// added ones are deleted, so that the current style is not one of those about to go. Edits and
// deletions need no undoing, because they live in this dialog until Apply.
bool cFormatBarStyles::HandleCancelButtonClick() {
    if (mOriginalStyleId != 0 && OrderHolds(mDocument, mOriginalStyleId))
        mDocument->setCurrentBarStyleId(mOriginalStyleId);
    for (Long id : mAddedStyles) mDocument->VPlnDB_Delete_BarStyle(UInt(id), false);
    mAddedStyles.clear();
    return true;
}

// ---- The preview ----

cGraphBar::ComponentType cFormatBarStyles::PreviewType() const {
    // kActual asks for the complete bar. The label and alignment pages always use it; the bars
    // page does so only with all components shown and otherwise stops at the component being
    // edited. Drawing and hit testing both call this, so a click meets what is on screen.
    if (CurrentTab() != 1) return cGraphBar::kActual;
    return mBarsTab && mBarsTab->mShowAllComponents ? cGraphBar::kActual : mCurrentType;
}

cGraphBar::LabelMode cFormatBarStyles::PreviewLabelMode() const {
    // Labels appear only on the two label pages, each with its own set.
    const Long tab = CurrentTab();
    return tab == 2   ? cGraphBar::kScheduleLabels
           : tab == 3 ? cGraphBar::kResourceLabels
                      : cGraphBar::kNoLabels;
}

void cFormatBarStyles::RedrawPreview() {
    if (!mComponentCustom) return;
    // Update paints at once. The drag loop in HandleCustomControlClick polls the mouse without
    // returning to its caller, so an invalidated preview alone would not follow the mouse.
    mComponentCustom->Invalidate();
    mComponentCustom->Update();
}

bool cFormatBarStyles::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id == kPreview) {
        control->Enable();
        control->Invalidate();
    }
    return true;
}

bool cFormatBarStyles::HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) {
    if (id != kPreview) return false;
    // The fifth argument is true on the alignment page only. The focus on the current part is
    // drawn afterwards, over the bar, and only on the bars page, where that part is edited.
    mGraphBar.Draw(PreviewType(), info, mDocument, PreviewLabelMode(), CurrentTab() == 4,
                   control->IsEnabled());
    if (CurrentTab() == 1) mGraphBar.DrawPartFocus(mCurrentType, mCurrentPart, info, mDocument, false);
    return true;
}

// Moves the current part by a mouse step. The preview may be drawn reduced, so the step is
// multiplied by the shrink factor: at a factor of 2, 3 pixels change the offset by 6. An offset
// that the part does not report is skipped.
void cFormatBarStyles::DragPartBy(Long dx, Long dy) {
    const Long n = mGraphBar.ShrinkFactor();
    // A step that would pass 999 either way is dropped whole, and a result inside that range is
    // then clamped to the field's limit. From 995 a step of 6 leaves 995, whereas a byte offset of
    // 120 with a step of 10 ends at 127.
    auto move = [](Long value, Long delta, Long limit) {
        const Long moved = value + delta;
        if (moved < -kDragLimit || moved > kDragLimit) return value;
        return Within(moved, limit);
    };
    const CT type = mCurrentType;
    const CP part = mCurrentPart;
    // The scheduled milestone stays in place; milestones of the other components move up and down
    // only.
    if (part == cGraphBar::kMilestonePoint && type == cGraphBar::kScheduled) return;
    Long value = 0;
    if (part != cGraphBar::kMilestonePoint && mGraphBar.GetPointHorizontalOffset(type, part, value))
        mGraphBar.SetPointHorizontalOffset(type, part, move(value, dx * n, kDragLimit));
    const bool scheduledBar = type == cGraphBar::kScheduled && part == cGraphBar::kBar;
    // The bodies and milestones of the revised and actual components and the leader line keep
    // their offsets from the scheduled bar in one signed byte.
    const bool byte =
        type != cGraphBar::kScheduled &&
        (part == cGraphBar::kBar || part == cGraphBar::kMilestonePoint || part == cGraphBar::kLeaderLine);
    if (!scheduledBar && mGraphBar.GetVerticalOffset(type, part, value))
        mGraphBar.SetVerticalOffset(type, part, move(value, dy * n, byte ? kByteLimit : kDragLimit));
}

void cFormatBarStyles::DragLabelBy(cLabelsTab& page, Long row, Long dx, Long dy) {
    // The label is changed in a copy of the page's list and handed back through SetLabelsList, so
    // the page stays in charge of its labels. Rows count from 1; a row outside the list changes
    // nothing.
    std::vector<cBarLabel> list;
    if (!page.GetLabelsList(list) || row < 1 || row > Long(list.size())) return;
    cBarLabel& label = list[size_t(row - 1)];
    // A label's offsets are one signed byte each in the stored style.
    label.mHorizontalOffset = Within(label.mHorizontalOffset + dx, kByteLimit);
    label.mVerticalOffset = Within(label.mVerticalOffset + dy, kByteLimit);
    page.SetLabelsList(list);
}

void cFormatBarStyles::DragAlignmentBy(Long dx, Long dy) {
    // The two directions are tested separately: at a horizontal offset of 998 a step of 5 is
    // refused, but the vertical part of the same move still counts.
    const Long h = mGraphBar.mAlignHorzOffset + dx, v = mGraphBar.mAlignVertOffset + dy;
    if (h >= -kDragLimit && h <= kDragLimit) mGraphBar.mAlignHorzOffset = Int(h);
    if (v >= -kDragLimit && v <= kDragLimit) mGraphBar.mAlignVertOffset = Int(v);
}

// Handles a click in the preview in two stages. The hit test for the present page decides what is
// dragged and selects it, then the loop follows the mouse until the button is released. A click
// that hits nothing counts as handled; false comes back only for a foreign control or an unknown
// hit code.
bool cFormatBarStyles::HandleCustomControlClick(cCustomControl* control, ULong id, cPoint& where) {
    if (id != kPreview) return false;
    const cSize size = control->GetFrameSize();
    const Rect preview{0, 0, Int(size.height), Int(size.width)};
    Int count = 0;
    // The hit test needs the bar laid out as it is drawn, so the record is built for the same type
    // and a rectangle of the control's size. The label count is passed on separately, since
    // without it the record's labels could not be hit.
    cGraphBarRecord record = mGraphBar.GetrGraphBar(PreviewType(), preview, mDocument, nullptr, count);
    record.bar.style.numDataDisp = Int(count);
    const Point p{Int(where.y), Int(where.x)};
    const Long tab = CurrentTab();
    enum { kNone, kPart, kLabel, kAlignment } drag = kNone;
    cLabelsTab* page = nullptr;
    Long labelRow = 0;
    // A miss returns true and leaves drag at kNone, so the click ends quietly. False means that
    // SetCurrentPartType did not accept the code, and the handler passes that on.
    auto partHit = [&]() {
        Int code = 0;
        if (!ANALYZE_GRAPH_BAR(p, &record.bar, &code, true)) return true;
        if (!SetCurrentPartType(code)) return false;
        ValidateHelperParent();
        drag = kPart;
        return true;
    };
    if (tab == 1) {
        if (!partHit()) return false;
    } else if (tab == 2 || tab == 3) {
        page = tab == 2 ? static_cast<cLabelsTab*>(mScheduleLabelsTab) : mResourceLabelsTab;
        rBarDataCell cell;
        // Labels are tested before parts, because they are what these pages edit; a click beside
        // them can still select and drag a part.
        Int code = 0;
        if (page && ANALYZE_GRAPH_BAR_DATACELL(mView->asyncTextLayoutManager(), record.bar, p, cell, code,
                                               tab == 2 ? kLabelMode_Schedule : kLabelMode_Resource)) {
            if (!SetCurrentPartType(code)) return false;
            ValidateHelperParent();
            std::vector<cBarLabel> list;
            if (page->GetLabelsList(list))
                for (size_t i = 0; i < list.size(); ++i)
                    if (list[i].mFileID == cell.file && list[i].mFieldID == cell.field) {
                        labelRow = Long(i + 1);
                        page->SelectShownRow(labelRow);
                        drag = kLabel;
                        break;
                    }
        } else if (!partHit()) {
            return false;
        }
    } else if (tab == 4) {
        Int code = 0;
        // On the alignment page the bar moves as one, so it does not matter which part was hit.
        if (!ANALYZE_GRAPH_BAR(p, &record.bar, &code, true)) {
            ValidateHelperParent();
            return true;
        }
        drag = kAlignment;
    }
    if (drag == kNone) return true;
    cWindow* window = mWindow;
    if (!window) return true;
    // Only differences between mouse positions are used, so window coordinates serve as well as
    // those of the control.
    cPoint previous = window->GetMouse();
    while (window->StillDown()) {
        const cPoint now = window->GetMouse();
        if (now == previous) continue;
        // The vertical difference is reversed, since y grows downwards while dragging up must
        // raise the offset. Each step counts from the last position, so a label held at its limit
        // of 127 moves back with the first step in the other direction.
        const Long dx = now.x - previous.x, dy = previous.y - now.y;
        previous = now;
        // During the drag only the page's spin boxes and the preview are refreshed; the full
        // validation waits until the button is released.
        if (drag == kPart) {
            DragPartBy(dx, dy);
            if (mBarsTab) mBarsTab->UpdateSpinBoxes();
        } else if (drag == kLabel) {
            DragLabelBy(*page, labelRow, dx, dy);
            page->UpdateSpinBoxes();
        } else {
            DragAlignmentBy(dx, dy);
            if (mAlignmentTab) mAlignmentTab->UpdateSpinBoxes();
        }
        RedrawPreview();
        SetDirty();
    }
    if ((drag == kPart && tab == 1) || drag == kLabel) ValidateHelperParent();
    return true;
}

// ---- Label texts of the sample ----

void cFormatBarStyles::GetLabelString(rGraphBar* bar, const rBarDataCell* cell, cStr* text) {
    // Supplies sample text for a label in the preview, formatted the way the label is set up. The
    // text is emptied first, so each early return leaves an empty label. The document comes from
    // the bar's textSource, and a null bar also ends at the check below, before bar->percent is
    // read.
    if (!text) return;
    text->Str_Cpy("");
    auto* document = bar ? dynamic_cast<cVPlnDB*>(bar->textSource) : nullptr;
    if (!document || !cell) return;
    rFldDisp format;
    // The cell holds the display format as raw bytes; rFldDisp gives access to them as words,
    // whose meaning depends on whether the label shows a date, a time or a number.
    std::memcpy(format.bytes, cell->displayFormat, sizeof format.bytes);
    // Dates and times have no task behind them here, so the current moment stands in for them.
    const rMoment now = cDateTime::DateTime_Cur_Moment();
    const cStr& lead = document->DB_CurrencySymbol(0);
    const cStr& trail = document->DB_CurrencySymbol(1);
    auto number = [&](Double value, const cNumLib::rNumFormat& f) {
        cNumLib::NumLib_NumStr_From_Double(value, text, true, f, &lead, &trail, false);
    };
    auto date = [&] {
        cDateTime::DateTime_DateStr_From_DayNum(now.day, text, format.Word(0), format.Word(1));
    };
    auto time = [&] { cDateTime::DateTime_TimeStr_From_MinNum(now.minute, text, format.Word(0)); };
    // A negative percent means that there is no progress to show; fields 11 and 12 then stay
    // empty, while field 16 shows 0.
    const bool progress = !(bar->percent < 0.0);
    // The bar's own fields are formatted by number: dates, times, fixed sample amounts of 100 or
    // 200, and the percentage. A number not listed, such as 17, leaves the switch and is treated
    // like a field of another file.
    if (cell->file == kBarsFile) {
        switch (cell->field) {
        case 1:
        case 3:
        case 6:
        case 8:
        case 13:
            date();
            return;
        case 2:
        case 4:
        case 7:
        case 9:
        case 14:
            time();
            return;
        case 11:
            if (progress) date();
            return;
        case 12:
            if (progress) time();
            return;
        case 5:
        case 15:
        case 22:
            number(100.0, cNumLib::NumLib_NumDispFormat(format.Word(1)));
            return;
        case 10:
            number(200.0, cNumLib::NumLib_NumDispFormat(format.Word(1)));
            return;
        case 16:
            number(bar->percent < 0.0 ? 0.0 : bar->percent, FldDisp_To_NumFormat(format));
            return;
        default:
            break;
        }
    }
    const cFld* field = document->DB_Fld(cell->file, cell->field);
    if (!field) return;
    const Int type = field->FieldType();
    // Type 16 counts as numeric only together with data type 2; types 10 and 1007 do so by
    // themselves. Numeric fields show 100 in the label's own number format.
    const bool numeric = type == 10 || type == 1007 || (type == 16 && field->FieldDataType() == 2);
    if (numeric) {
        number(100.0, FldDisp_To_NumFormat(format));
        return;
    }
    // Other fields have no sample value, so the label shows the field's name.
    field->Fld_Cpy_Name(text);
}
