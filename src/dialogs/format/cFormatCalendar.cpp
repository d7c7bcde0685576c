/*
 * Opens the calendar format dialog, fills it with six tab pages and writes the edited settings
 * back to the view when the user applies them. Show builds the window, the helper and the pages in
 * that order, and clears its static pointer once the window's own Show returns. The constructor
 * takes a working copy of the view's calendar properties, which the pages edit through the helper;
 * HandleApplyButtonClick carries that copy over to the view. The title entry functions translate
 * between pop-up positions and stored date styles, reading the same two tables in both directions.
 */
#include "dialogs/format/cFormatCalendar.h"

#include <exception>
#include <memory>
#include <string>

#include "core/app/cUApp.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/table/cVLT.h"
#include "dialogs/format/ViewFormatCommon.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "views/calendar/view/cCalendarView.h"

using namespace VADIZ;

namespace {

constexpr const char* kFormatCalendar_Source = "UI/Dialogs/uiFormatCalendar";
// Set just before the window is shown and cleared when Show ends or the helper is destroyed, so it
// is null at other times.
cFormatCalendar* sFormatCalendar_Shown = nullptr;

// Title entries 2 and up: output type, output form and whether the range is shown.
struct rFmtCalTitle {
    Int type, form;
    bool range;
};
constexpr rFmtCalTitle kFmtCalTitles[] = {{6, 5, false}, {6, 1, true}, {2, 3, true},
                                          {6, 3, true},  {6, 5, true}, {3, 1, true},
                                          {3, 3, true},  {3, 4, true}, {3, 5, true}};
// Where a date form of two texts cannot be written, (6, 3) is left out.
constexpr rFmtCalTitle kFmtCalTitlesJapanese[] = {{6, 5, false}, {6, 1, true}, {2, 3, true}, {6, 5, true},
                                                  {3, 1, true},  {3, 3, true}, {3, 4, true}, {3, 5, true}};

}  // namespace

cFormatCalendar* cFormatCalendar::Shown() { return sFormatCalendar_Shown; }

// The 1 added is the entry that turns the title off: the 9 general rows give 10 entries, the 8
// Japanese rows give 9.
Int cFormatCalendar::TitleEntryCount(Long language) {
    return language == kLanguageJapanese ? Int(1 + std::size(kFmtCalTitlesJapanese))
                                         : Int(1 + std::size(kFmtCalTitles));
}

// Entry 2 reads table index 0, so entry 5 gives (6, 3) with the range, or (6, 5) with the range in
// Japanese. Entry 1 and entries past the end return false and leave the three outputs untouched.
bool cFormatCalendar::TitleEntryStyle(Int entry, Long language, Int& type, Int& form, bool& range) {
    if (entry < 2 || entry > TitleEntryCount(language)) return false;
    const rFmtCalTitle& t =
        language == kLanguageJapanese ? kFmtCalTitlesJapanese[entry - 2] : kFmtCalTitles[entry - 2];
    type = t.type;
    form = t.form;
    range = t.range;
    return true;
}

// Inverse of TitleEntryStyle, by linear search. A hidden title is entry 1 whatever style is stored
// with it. Type 6, form 3 with the range is entry 5, but 0 in Japanese, whose table lacks that
// row.
Int cFormatCalendar::TitleEntryOf(bool shown, Int type, Int form, bool range, Long language) {
    if (!shown) return 1;
    for (Int entry = 2; entry <= TitleEntryCount(language); ++entry) {
        Int t = 0, f = 0;
        bool r = false;
        TitleEntryStyle(entry, language, t, f, r);
        if (t == type && f == form && r == range) return entry;
    }
    return 0;
}

void cFormatCalendar::Show(cCalendarView* view, DialogMode mode, FontType font) {
    if (!view || !view->CalViewUtil_ModelProps()) return;
    std::unique_ptr<cDialogWindow> window;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) {
            W_Bug("cFormatCalendar::Show(): Failed to create cDialogWindow");
            return;
        }
        // The helper stores the window as a plain pointer, so the window is declared first and
        // outside the try block and is still there when the helper is used.
        auto dialog = std::make_unique<cFormatCalendar>(window.get(), view, mode, font);
        window->AttachPaneHelper(dialog.get());
        // Given up only after AttachPaneHelper has returned; if that call throws, the unique_ptr
        // still deletes the helper.
        cFormatCalendar* d = dialog.release();
        const char* src = kFormatCalendar_Source;
        d->mDisplayTab = ViewFormat_AttachPage<cFormatCalendarDisplayTab>(d, window.get(), kDisplayPage,
                                                                          "aDisplayView is NULL", src);
        d->mRangeTab = ViewFormat_AttachPage<cFormatCalendarRangeTab>(d, window.get(), kRangePage,
                                                                      "aRangeView is NULL", src);
        d->mFontTab = ViewFormat_AttachPage<cFormatCalendarFontTab>(d, window.get(), kFontPage,
                                                                    "aFontView is NULL", src);
        d->mBarsTab = ViewFormat_AttachPage<cFormatCalendarBarsTab>(d, window.get(), kBarsPage,
                                                                    "aBarsView is NULL", src);
        d->mBarLabelsTab = ViewFormat_AttachPage<cFormatCalendarBarLabelsTab>(d, window.get(), kBarLabelsPage,
                                                                              "aBarLabelsView is NULL", src);
        d->mGridlinesTab = ViewFormat_AttachPage<cFormatCalendarGridlinesTab>(d, window.get(), kGridlinesPage,
                                                                              "aGridlinesView is NULL", src);
        window->Create();
        // Published only once all pages are attached and the window is created, so that Shown()
        // does not hand out a half-built dialog.
        sFormatCalendar_Shown = d;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cFormatCalendar::Show - ") + e.what()).c_str());
    }
    // Reached after a normal close and after a caught exception alike, and before the window is
    // destroyed on leaving the function.
    sFormatCalendar_Shown = nullptr;
}

// An unknown font falls back to the title font here, while the first tab is stored as given and
// checked in HandlePreSetup. A null view throws, which Show rules out beforehand.
cFormatCalendar::cFormatCalendar(cDialogWindow* window, cCalendarView* view, DialogMode mode, FontType font)
    : mView(view), mFirstTab(mode), mFirstFont(font >= kTitleFont && font <= kBarFont ? font : kTitleFont),
      mWindow(window) {
    if (!view) throw std::invalid_argument("cFormatCalendar::cFormatCalendar(): view is null");
    mCopy = new cCalViewProp(view->CalViewUtil_SchedSRpt());
    if (cCalViewProp* props = view->CalViewUtil_ModelProps()) props->CalViewProp_Duplicate(mCopy);
    // The Japanese title table has no (6, 3) row, so the copy moves to form 5: with the range
    // shown that selects entry 5, without it entry 2. The view's own properties keep form 3 until
    // the copy is applied.
    if (cUApp::getCountryCode() == kLanguageJapanese && mCopy->mTitleDateType == 6 &&
        mCopy->mTitleDateForm == 3)
        mCopy->mTitleDateForm = 5;
    mCopy->CalViewProp_VDate_Fontmap(1, true);
}

cFormatCalendar::~cFormatCalendar() {
    if (sFormatCalendar_Shown == this) sFormatCalendar_Shown = nullptr;
    DISP_Obj(mCopy);
}

Long cFormatCalendar::GetHelpIndex() { return kLayout + (mTabControl ? mTabControl->GetControlValue() : 0); }

bool cFormatCalendar::HandleTabSetup(cTab* tab, ULong id) { return id == kTabControl && tab == mTabControl; }

bool cFormatCalendar::HandleViewSetup(cView*, ULong id) {
    return id == 1002 || id == kDisplayPage || id == kRangePage || id == kFontPage || id == kBarsPage ||
           id == kBarLabelsPage || id == kGridlinesPage;
}

// Picks up the tab control the first time it is offered; later offers return false because the
// pointer is already set. A first tab outside 1 to 6 opens page 1.
bool cFormatCalendar::HandlePreSetup(cPane* pane, ULong id) {
    if (id != kTabControl || mTabControl) return false;
    mTabControl = dynamic_cast<cTab*>(pane);
    if (mTabControl)
        mTabControl->SetControlValue(mFirstTab >= kDisplay && mFirstTab <= kGridlines ? mFirstTab : 1);
    return true;
}

bool cFormatCalendar::HandleApplyButtonClick() {
    cCalViewProp* props = mView ? mView->CalViewUtil_ModelProps() : nullptr;
    // Without properties or a copy the click still counts as handled, and nothing is written.
    if (!props || !mCopy) return true;
    mCopy->CalViewProp_Duplicate(props);
    // On the view's own properties the height cap applies: a range too tall for the body is cut.
    props->ResizeCalendarBodyHeight(mCopy->mRangeStart, mCopy->mRangeFinish, mCopy->mRowHeight);
    // The constructor made this call with 1 on the copy; here it is made with 2 on the view's
    // properties, after the copy's values have arrived there.
    props->CalViewProp_VDate_Fontmap(2, true);
    mView->CalViewUtil_Calc_RowsCols(true, true);
    // Takes the range from the view's properties rather than the copy, so a range cut by the
    // resize above is passed on as cut. The finish uses minute 1440, the end of the day, so the
    // last day is included in full.
    if (mSetMasterRange)
        if (cZOVRangeMgr* ranges = mView->CalViewUtil_RangeMgr())
            ranges->ZOVRangeMgr_Set_MasterRange(rMoment(props->mRangeStart, 0),
                                                rMoment(props->mRangeFinish, 1440), true);
    if (cVPlnDB* db = mView->utilDB()) db->DB_Flag_Mod(true, nullptr);
    return true;
}
