/*
 * Runs the template options dialog on a private copy of the caller's options and copies that back
 * only after OK. Show reads the layout, attaches the controller to the window and a helper to each
 * tab page, shows the window and then looks at the button that closed it. Set-up handlers turn
 * options into control states; click handlers store the new choice, mark the dialog dirty and call
 * ValidateHelperParent so that dependent panes are set up again. The page helpers keep no options
 * of their own but read and write their owner's.
 */
#include "dialogs/prefs/cOpenTemplateOptions.h"

#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;
using TplOpt = cTemplateOptions;

namespace {

constexpr const char* kTemplateOptionsSource = "UI/Dialogs/uiOpenTemplateOptions";

// Holds the controller only while window->Show() runs, so Shown() gives null while the window is
// still being built and again once it has closed.
cOpenTemplateOptions* sTemplateOptionsShown = nullptr;

struct rOptionBox {
    ULong box;
    TplOpt::TemplateOption option;
};

// kUnusedBox has no row here, which is why both Schedule handlers test for it by id. A new box
// needs a row, or its set-up and click are refused.
constexpr rOptionBox kScheduleBoxes[] = {
    {cOpenTemplateOptionsScheduleTab::kLayouts, TplOpt::DeleteScheduleLayouts},
    {cOpenTemplateOptionsScheduleTab::kFilters, TplOpt::DeleteScheduleFilters},
    {cOpenTemplateOptionsScheduleTab::kSorts, TplOpt::DeleteScheduleSorts},
    {cOpenTemplateOptionsScheduleTab::kHeaderFooter, TplOpt::ResetScheduleHeaderFooter},
    {cOpenTemplateOptionsScheduleTab::kPageItems, TplOpt::DeleteSchedulePageItems},
    {cOpenTemplateOptionsScheduleTab::kSummaryGraphs, TplOpt::DeleteSummaryGraphs},
    {cOpenTemplateOptionsScheduleTab::kActivities, TplOpt::DeleteActivities},
    {cOpenTemplateOptionsScheduleTab::kActivityData, TplOpt::DeleteActivityCustomData},
    {cOpenTemplateOptionsScheduleTab::kGraphicItems, TplOpt::DeleteGraphicItems},
    {cOpenTemplateOptionsScheduleTab::kBars, TplOpt::DeleteBars},
    {cOpenTemplateOptionsScheduleTab::kActualBars, TplOpt::ResetRevisedBars},
    {cOpenTemplateOptionsScheduleTab::kRevisedBars, TplOpt::ClearActualProgress},
    {cOpenTemplateOptionsScheduleTab::kLinks, TplOpt::DeleteLinks},
};

constexpr rOptionBox kResourceBoxes[] = {
    {cOpenTemplateOptionsResourceTab::kLayouts, TplOpt::DeleteResourceLayouts},
    {cOpenTemplateOptionsResourceTab::kFilters, TplOpt::DeleteResourceFilters},
    {cOpenTemplateOptionsResourceTab::kSorts, TplOpt::DeleteResourceSorts},
    {cOpenTemplateOptionsResourceTab::kHeaderFooter, TplOpt::ResetResourceHeaderFooter},
    {cOpenTemplateOptionsResourceTab::kPageItems, TplOpt::DeleteResourcePageItems},
    {cOpenTemplateOptionsResourceTab::kResources, TplOpt::DeleteResources},
    {cOpenTemplateOptionsResourceTab::kResourceData, TplOpt::DeleteResourceCustomData},
};

constexpr rOptionBox kDialogBoxes[] = {
    {cOpenTemplateOptions::kRangesCheckBox, TplOpt::DeleteRanges},
    {cOpenTemplateOptions::kQwikStepsCheckBox, TplOpt::DeleteQwikSteps},
};

// N is deduced from the array, so one search serves tables of different lengths. Null means the id
// has no row in the table; callers test for that before reading the option.
template <size_t N>
const rOptionBox* TemplateOptions_Find(const rOptionBox (&table)[N], ULong box) {
    for (const rOptionBox& entry : table)
        if (entry.box == box) return &entry;
    return nullptr;
}

void TemplateOptions_Show(cPane* pane, bool shown) {
    if (!pane) return;
    if (shown)
        pane->Show();
    else
        pane->Hide();
}

void TemplateOptions_Enable(cPane* pane, bool enabled) {
    if (!pane) return;
    if (enabled)
        pane->Enable();
    else
        pane->Disable();
}

// The cast gives null both for a missing pane and for one that is not a cView, and either ends in
// an exception. The helper is made only after that test, so none is left without an owner.
template <class T>
T* TemplateOptions_AttachPage(cDialogWindow& window, ULong id, cOpenTemplateOptions* owner,
                              const char* missing, long line) {
    auto* page = dynamic_cast<cView*>(window.FindPaneByID(id));
    if (!page) throw cZOVException(missing, kTemplateOptionsSource, line);
    auto* helper = new T(owner);
    page->AttachPaneHelper(helper);
    return helper;
}

}  // namespace

cOpenTemplateOptions* cOpenTemplateOptions::Shown() { return sTemplateOptionsShown; }

// options is written at one point only, after OK. Exceptions derived from std::exception are
// logged and turned into false; they do not reach the caller.
bool cOpenTemplateOptions::Show(cTemplateOptions& options) {
    std::unique_ptr<cDialogWindow> window;
    bool ok = false;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kTemplateOptionsSource, 64);
        // The window owns its controller, each page its helper.
        auto* dialog = new cOpenTemplateOptions(options);
        // The controller and the page helpers are attached before Create, so their handlers are in
        // place when the controls are set up.
        window->AttachPaneHelper(dialog);
        dialog->mScheduleTab = TemplateOptions_AttachPage<cOpenTemplateOptionsScheduleTab>(
            *window, kSchedulePage, dialog, "aScheduleView is NULL", 71);
        dialog->mResourceTab = TemplateOptions_AttachPage<cOpenTemplateOptionsResourceTab>(
            *window, kResourcePage, dialog, "aResourceView is NULL", 76);
        dialog->mCalendarTab = TemplateOptions_AttachPage<cOpenTemplateOptionsCalendarTab>(
            *window, kCalendarPage, dialog, "aCalendarView is NULL", 81);
        window->Create();
        sTemplateOptionsShown = dialog;
        window->Show();
        sTemplateOptionsShown = nullptr;
        ok = window->mLastButtonID == cDialogWindow::kOkButton;
        if (ok) options = dialog->mOptions;
    } catch (const std::exception& e) {
        W_Bug((std::string("cOpenTemplateOptions::Show - ") + e.what()).c_str());
        ok = false;
    }
    // Needed on the exception path, where the reset after Show was skipped.
    sTemplateOptionsShown = nullptr;
    return ok;
}

// Works on a copy. Because that copy goes back to the caller on OK, the two options cleared here
// come back clear even if they came in set.
cOpenTemplateOptions::cOpenTemplateOptions(const cTemplateOptions& options) : mOptions(options) {
    // No box sets these: the opener applies neither, so they stay clear.
    mOptions.Set(TplOpt::ScheduleTabSpare, false);
    mOptions.Set(TplOpt::CalendarTabSpare, false);
}

cOpenTemplateOptions::~cOpenTemplateOptions() {
    if (sTemplateOptionsShown == this) sTemplateOptionsShown = nullptr;
}

// With DeleteLinks set, for example, the links box gets kValueOff and shows unchecked. Disabling
// changes only whether the box can be used; it still shows the stored choice, which is not
// altered.
void cOpenTemplateOptions::ShowOption(cCheckBox* box, bool optionSet, bool disabled) {
    if (!box) return;
    box->SetControlValue(optionSet ? cStandardControl::kValueOff : cStandardControl::kValueOn);
    TemplateOptions_Enable(box, !disabled);
}

// Reads the value the box has after the click: kValueOff sets the option, anything else clears it.
// The option must be stored before ValidateHelperParent, because the set-up handlers that run then
// read it from mOptions.
void cOpenTemplateOptions::OptionClicked(cCheckBox* box, TplOpt::TemplateOption option) {
    if (!box) return;
    mOptions.Set(option, box->GetControlValue() == cStandardControl::kValueOff);
    SetDirty();
    ValidateHelperParent();
}

// Only remembers the panes and returns false for all ids. A pane of the wrong type is stored as
// null by the cast, and the set-up handlers that compare with the stored pointer then refuse it.
bool cOpenTemplateOptions::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kModePopUp:
        mModePopUp = dynamic_cast<cPopUpMenu*>(pane);
        return false;
    case kTab:
        mTab = dynamic_cast<cTab*>(pane);
        return false;
    case kKeepAllText:
        mKeepAllText = dynamic_cast<cStaticText*>(pane);
        return false;
    case kRangesCheckBox:
        mRangesCheckBox = dynamic_cast<cCheckBox*>(pane);
        return false;
    case kQwikStepsCheckBox:
        mQwikStepsCheckBox = dynamic_cast<cCheckBox*>(pane);
        return false;
    case kDetailsGroup:
        mDetailsGroup = dynamic_cast<cGroupBox*>(pane);
        return false;
    default:
        return false;
    }
}

// The tab control and the details follow the mode on every set-up: hidden while everything is
// kept, shown but disabled while only the structure is.
bool cOpenTemplateOptions::HandleTabSetup(cTab* tab, ULong id) {
    if (id != kTab || !tab || tab != mTab) return false;
    TemplateOptions_Show(tab, !mOptions.IsSet(TplOpt::KeepAll));
    TemplateOptions_Enable(tab, !ResetAll());
    return true;
}

bool cOpenTemplateOptions::HandleViewSetup(cView*, ULong id) {
    return id == kSchedulePage || id == kResourcePage || id == kCalendarPage;
}

bool cOpenTemplateOptions::HandleGroupBoxSetup(cGroupBox* group, ULong id) {
    if (id != kDetailsGroup || !group || group != mDetailsGroup) return false;
    TemplateOptions_Show(group, !mOptions.IsSet(TplOpt::KeepAll));
    TemplateOptions_Enable(group, !ResetAll());
    return true;
}

bool cOpenTemplateOptions::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kKeepAllText || !text || text != mKeepAllText) return false;
    TemplateOptions_Show(text, mOptions.IsSet(TplOpt::KeepAll));
    return true;
}

bool cOpenTemplateOptions::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kModePopUp || !popup || popup != mModePopUp) return false;
    // KeepAll is tested first, so it wins if the options arrive with both modes set. With neither
    // set the pop-up shows kChooseItem.
    popup->SetControlValue(mOptions.IsSet(TplOpt::KeepAll)    ? kKeepAllItem
                           : mOptions.IsSet(TplOpt::ResetAll) ? kResetAllItem
                                                              : kChooseItem);
    return true;
}

// Leaves at most one mode option set: item 3 sets ResetAll and clears KeepAll, item 1 does the
// reverse, and item 2 clears both. The item-by-item options are not written here.
bool cOpenTemplateOptions::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kModePopUp || !popup || popup != mModePopUp) return false;
    switch (popup->GetControlValue()) {
    case kChooseItem:
    case kResetAllItem:
        mOptions.Set(TplOpt::ResetAll, popup->GetControlValue() == kResetAllItem);
        mOptions.Set(TplOpt::KeepAll, false);
        break;
    case kKeepAllItem:
        mOptions.Set(TplOpt::ResetAll, false);
        mOptions.Set(TplOpt::KeepAll, true);
        break;
    default:
        return true;
    }
    SetDirty();
    ValidateHelperParent();
    return true;
}

bool cOpenTemplateOptions::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    const rOptionBox* entry = TemplateOptions_Find(kDialogBoxes, id);
    if (!entry || !box) return false;
    ShowOption(box, mOptions.IsSet(entry->option), ResetAll());
    return true;
}

bool cOpenTemplateOptions::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const rOptionBox* entry = TemplateOptions_Find(kDialogBoxes, id);
    if (!entry || !box) return false;
    OptionClicked(box, entry->option);
    return true;
}

// ---- Schedule ----

bool cOpenTemplateOptionsScheduleTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (!box) return false;
    // Hidden on each set-up, and claimed before the table search, which would not find it.
    if (id == kUnusedBox) {
        box->Hide();
        return true;
    }
    const rOptionBox* entry = TemplateOptions_Find(kScheduleBoxes, id);
    if (!entry) return false;
    const TplOpt& o = mOwner->Options();
    // Bars, links, activity data and graphic items depend on the activities, so their boxes are
    // disabled once those are to be deleted. With DeleteBars set and DeleteActivities clear, kBars
    // stays usable but kLinks, kRevisedBars and kActualBars are disabled; with DeleteActivities
    // set, all six are.
    const bool noActivities = o.IsSet(TplOpt::DeleteActivities);
    bool disabled = false;
    switch (id) {
    case kActivityData:
    case kGraphicItems:
    case kBars:
        disabled = noActivities;
        break;
    case kLinks:
    case kRevisedBars:
    case kActualBars:
        disabled = noActivities || o.IsSet(TplOpt::DeleteBars);
        break;
    default:
        break;
    }
    cOpenTemplateOptions::ShowOption(box, o.IsSet(entry->option), disabled);
    return true;
}

bool cOpenTemplateOptionsScheduleTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const rOptionBox* entry = TemplateOptions_Find(kScheduleBoxes, id);
    if (!entry || !box) return id == kUnusedBox;
    mOwner->OptionClicked(box, entry->option);
    return true;
}

bool cOpenTemplateOptionsScheduleTab::HandleGroupBoxSetup(cGroupBox* group, ULong id) {
    if (!group) return false;
    // Tests DeleteActivities alone, the same condition that disables the kBars box; DeleteBars
    // disables only the boxes that depend on bars.
    if (id == kBarsGroup) {
        TemplateOptions_Enable(group, !mOwner->Options().IsSet(TplOpt::DeleteActivities));
        return true;
    }
    return id == kViewGroup || id == kActivitiesGroup;
}

// ---- Resource ----

bool cOpenTemplateOptionsResourceTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    const rOptionBox* entry = TemplateOptions_Find(kResourceBoxes, id);
    if (!entry || !box) return false;
    const TplOpt& o = mOwner->Options();
    // Only kResourceData depends on another choice: it is disabled while DeleteResources is set.
    // The other six boxes stay usable.
    cOpenTemplateOptions::ShowOption(box, o.IsSet(entry->option),
                                     id == kResourceData && o.IsSet(TplOpt::DeleteResources));
    return true;
}

bool cOpenTemplateOptionsResourceTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const rOptionBox* entry = TemplateOptions_Find(kResourceBoxes, id);
    if (!entry || !box) return false;
    mOwner->OptionClicked(box, entry->option);
    return true;
}

bool cOpenTemplateOptionsResourceTab::HandleGroupBoxSetup(cGroupBox* group, ULong id) {
    return group && (id == kResourcesGroup || id == kViewGroup);
}

// ---- Calendar ----

bool cOpenTemplateOptionsCalendarTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (!box) return false;
    if (id == kHeaderFooter) {
        cOpenTemplateOptions::ShowOption(box, mOwner->Options().IsSet(TplOpt::ResetCalendarHeaderFooter),
                                         false);
        return true;
    }
    // The fixed boxes have no option. They are disabled with the value they already had, which
    // this code does not set.
    if (id != kFixed1 && id != kFixed2 && id != kFixed3 && id != kFixed4) return false;
    box->Disable();
    return true;
}

bool cOpenTemplateOptionsCalendarTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!box) return false;
    if (id == kHeaderFooter) {
        mOwner->OptionClicked(box, TplOpt::ResetCalendarHeaderFooter);
        return true;
    }
    return id == kFixed1 || id == kFixed2 || id == kFixed3 || id == kFixed4;
}

bool cOpenTemplateOptionsCalendarTab::HandleGroupBoxSetup(cGroupBox* group, ULong id) {
    return group && id == kGroup;
}
