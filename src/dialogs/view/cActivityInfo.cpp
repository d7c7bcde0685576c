/*
 * Runs the activity form as a modal dialog and keeps what its pages share: the current activity,
 * its display line, the current bar and the cached bars and fields. Show selects the row, loads
 * the window, attaches the form and one controller per page, and then runs it. The constructor
 * fills the caches from the view's database. Changes of activity or bar go through GoTo, which
 * updates the shared state, rebuilds the bar list and then has the panes validated, so that the
 * setup handlers read the new state. The field caches depend on the columns and not on the
 * activity, so GoTo leaves them alone.
 */
#include "dialogs/view/cActivityInfo.h"

#include <cstring>
#include <memory>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFld.h"
#include "database/field/cFldOrdTbl.h"
#include "dialogs/view/cActivityInfo_ActivityTab.h"
#include "dialogs/view/cActivityInfo_Activity_ColumnsTab.h"
#include "dialogs/view/cActivityInfo_Activity_NotesTab.h"
#include "dialogs/view/cActivityInfo_BarsTab.h"
#include "dialogs/view/cActivityInfo_Bars_AssignmentsTab.h"
#include "dialogs/view/cActivityInfo_Bars_ColumnsTab.h"
#include "dialogs/view/cActivityInfo_Bars_LinksTab.h"
#include "dialogs/view/cActivityInfo_Bars_TrackingTab.h"
#include "document/cVPlnDB.h"
#include "shell/window/cDocumentWindow.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cTab.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cWindowImp.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

constexpr UInt kAIActNameFld = 2;
constexpr UInt kAIActVisItemsFld = 4;
constexpr const char* kAISource = "UI/Dialogs/uiActivityInfo";

template <class T>
T* ActivityInfoPane(cPane* root, ULong id) {
    // The dynamic_cast makes a pane of another type count as missing, just like an id that is not
    // found.
    return root ? dynamic_cast<T*>(root->FindPaneByID(id)) : nullptr;
}

// A pane the layout lacks: the message names the member the page controller would have bound.
cView* ActivityInfoRequirePage(cDialogWindow* window, ULong id, const char* message, long line) {
    cView* page = ActivityInfoPane<cView>(window, id);
    if (!page) throw cZOVException(message, kAISource, line);
    return page;
}

// Attaches a page controller, freeing it when its page is missing.
template <class T>
T* ActivityInfoAttachPage(cActivityInfo* form, cDialogWindow* window, ULong id, const char* message,
                          long line) {
    // The unique_ptr keeps the controller until AttachPaneHelper has returned. If the page is
    // missing, the throw frees it; afterwards the returned pointer is only a reference for the
    // form.
    auto page = std::make_unique<T>(form);
    ActivityInfoRequirePage(window, id, message, line)->AttachPaneHelper(page.get());
    return page.release();
}

// Maps a database field type to the kind numbers listed at ActivityField::kind. Only type 16
// depends on the file: it gives 2 for the bars file and 10, the catch-all, for others.
Long ActivityInfoFieldKind(Int type, UInt file) {
    switch (type) {
    case 2:
    case 3:
        return 1;
    case 16:
        return file == kBarsFile ? 2 : 10;
    case 10:
        return 3;
    case 19:
        return 4;
    case 8:
        return 5;
    case 9:
        return 6;
    case 11:
        return 7;
    case 1015:
        return 8;
    case 20:
        return 9;
    default:
        return 10;
    }
}

std::wstring ActivityInfoWide(const cStr& text) {
    std::wstring out;
    text.Str_Get(out);
    return out;
}

}  // namespace

namespace {
// Does not own the form. It is set just for the duration of the modal run, so it must not be kept
// or used after that.
cActivityInfo* sShownActivityInfo = nullptr;
}  // namespace

cActivityInfo* cActivityInfo::Shown() { return sShownActivityInfo; }

void cActivityInfo::Show(cSchedSRE* view, UInt activity, UInt bar, UInt assignmentPosition,
                         UInt linkPosition) {
    if (!ENT_CUR_Util_SEL() || !view || activity == 0) return;
    // Declared outside the try so that the window outlives the handlers: it is destroyed on
    // return, after the shown pointer has been cleared.
    std::unique_ptr<cDialogWindow> window;
    try {
        auto* report = dynamic_cast<cSchedSRpt*>(view->VPlnSRpt());
        // The line stays 0 when the view's report is not a cSchedSRpt.
        const Long line = report ? report->SRpt_RecDisTbl_RecLNum(activity) : 0;
        view->Util_Undo_Sel();
        view->SRE_Flag_Item_Sel(5, true, true, Cell_SelTL(line, 0));
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kAISource, 169);
        auto form = std::make_unique<cActivityInfo>(view, activity, bar, assignmentPosition, linkPosition);
        window->AttachPaneHelper(form.get());
        // From here f is a plain pointer, since the attached form is no longer held by the
        // unique_ptr. The page controllers receive it in their constructors, so the form has to
        // exist before them. A missing page throws and ends Show before the window is created.
        cActivityInfo* f = form.release();
        f->mActivityTab = ActivityInfoAttachPage<cActivityInfo_ActivityTab>(f, window.get(), kActivityPage,
                                                                            "aActivityView is NULL", 176);
        f->mActivityNotesTab = ActivityInfoAttachPage<cActivityInfo_Activity_NotesTab>(
            f, window.get(), kNotesPage, "aActivityNotesView is NULL", 181);
        f->mActivityColumnsTab = ActivityInfoAttachPage<cActivityInfo_Activity_ColumnsTab>(
            f, window.get(), kActivityColumnsPage, "aActivityColumnsView is NULL", 186);
        f->mBarsTab = ActivityInfoAttachPage<cActivityInfo_BarsTab>(f, window.get(), kBarsPage,
                                                                    "aBarsView is NULL", 191);
        f->mTrackingTab = ActivityInfoAttachPage<cActivityInfo_Bars_TrackingTab>(
            f, window.get(), kTrackingPage, "aTrackingView is NULL", 196);
        f->mBarColumnsTab = ActivityInfoAttachPage<cActivityInfo_Bars_ColumnsTab>(
            f, window.get(), kBarColumnsPage, "aBarsColumnsView is NULL", 201);
        f->mLinksTab = ActivityInfoAttachPage<cActivityInfo_Bars_LinksTab>(f, window.get(), kLinksPage,
                                                                           "aLinksView is NULL", 206);
        f->mAssignmentsTab = ActivityInfoAttachPage<cActivityInfo_Bars_AssignmentsTab>(
            f, window.get(), kAssignmentsPage, "aAssignmentsView is NULL", 211);
        window->Create();
        sShownActivityInfo = f;
        window->Show();
        sShownActivityInfo = nullptr;
    } catch (const std::exception& e) {
        W_Bug((std::string("cActivityInfo::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cActivityInfo::Show - failed");
    }
    // Repeats the reset for the case where the modal run throws and skips the one after
    // window->Show(), so that Shown() never returns a form whose window is gone.
    sShownActivityInfo = nullptr;
}

// The order matters: the database comes from the view, and both cache builders return empty caches
// without it. The bar may still be 0 here; GetBarsCache then replaces it with the first bar it
// lists.
cActivityInfo::cActivityInfo(cSchedSRE* view, UInt activity, UInt bar, UInt assignmentPosition,
                             UInt linkPosition)
    : mSRE(view), mActivityID(activity), mBarID(bar), mAssignmentPosition(assignmentPosition),
      mLinkPosition(linkPosition) {
    // A bar, an assignment or a link all live on the Bars page, so any one of them opens that
    // page; the next two flags choose the sub-page.
    mOpenOnBars = bar != 0 || assignmentPosition != 0 || linkPosition != 0;
    mOpenOnAssignments = assignmentPosition != 0;
    mOpenOnLinks = linkPosition != 0;
    if (mSRE) {
        mDB = mSRE->utilDB();
        if (auto* window = dynamic_cast<cDocumentWindow*>(mSRE->containingWindow())) {
            mMainUtil = window->displayedMainUtil();
            mResourceEditor = window->resourceReportEditor();
        }
    }
    if (mDB) mAssignDB = mDB->getAssignDB();
    if (cSchedSRpt* report = GetSRpt()) mActivityLine = report->SRpt_RecDisTbl_RecLNum(mActivityID);
    GetBarsCache();
    GetActivityFieldsCache();
    GetBarFieldsCache();
    mIsConsolidationSummary = mDB && mDB->isSummaryActivity(Long(mActivityID));
}

cSchedSRpt* cActivityInfo::GetSRpt() const {
    return mSRE ? dynamic_cast<cSchedSRpt*>(mSRE->VPlnSRpt()) : nullptr;
}

// Without a report the count is 0, which makes CanGoTo refuse every positive line and disables the
// Next and Last buttons.
Long cActivityInfo::LineCount() const {
    cSchedSRpt* report = GetSRpt();
    return report ? report->SRpt_RecDisTbl_NumLines() : 0;
}

cDialogWindow* cActivityInfo::Window() const {
    // Null while the form is not attached to a pane, so callers have to test the result.
    return mHelperParent ? dynamic_cast<cDialogWindow*>(mHelperParent->GetContainingWindow()) : nullptr;
}

std::wstring cActivityInfo::DialogString(Long index) const {
    std::wstring text;
    if (cDialogWindow* window = Window()) window->GetDialogString(text, index);
    return text;
}

void cActivityInfo::InvalidateMainUtil() const {
    if (mMainUtil) mMainUtil->invalidate();
}

// ---- Handlers ----

Long cActivityInfo::GetHelpIndex() {
    if (mTabControl) {
        const Long tab = mTabControl->GetControlValue();
        // Tab 2 is the Bars page, which picks the index itself; tab 1 has its own index, and
        // anything else falls back to the layout id.
        if (tab == 2 && mBarsTab) return mBarsTab->GetHelpIndex();
        if (tab == 1) return 3351;
    }
    return kLayout;
}

// Binds the frame's controls. Each case stores the cast pointer and tests it in one expression, so
// a pane of the wrong type leaves the member null and reports the id as not handled. The setup and
// click handlers rely on these members.
bool cActivityInfo::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kLastButton:
        return (mLastButton = dynamic_cast<cPushButton*>(pane)) != nullptr;
    case kNextButton:
        return (mNextButton = dynamic_cast<cPushButton*>(pane)) != nullptr;
    case kPrevButton:
        return (mPrevButton = dynamic_cast<cPushButton*>(pane)) != nullptr;
    case kFirstButton:
        return (mFirstButton = dynamic_cast<cPushButton*>(pane)) != nullptr;
    case kTitleView:
        return (mTitleView = dynamic_cast<cView*>(pane)) != nullptr;
    case kActivityPage:
        return (mActivityView = dynamic_cast<cView*>(pane)) != nullptr;
    case kBarsPage:
        return (mBarsView = dynamic_cast<cView*>(pane)) != nullptr;
    case kTabControl:
        mTabControl = dynamic_cast<cTab*>(pane);
        // Chosen while the control is being bound, so the form already starts on the Bars page.
        if (mTabControl && mOpenOnBars) mTabControl->SetControlValue(2);
        return mTabControl != nullptr;
    default:
        return false;
    }
}

bool cActivityInfo::HandleViewSetup(cView* view, ULong id) {
    switch (id) {
    case kTitleView: {
        if (!mTitleView || mActivityID == 0) return mTitleView != nullptr;
        cDialogWindow* window = Window();
        std::wstring title, row;
        if (!window || !window->GetDialogString(title, kTitleString)) return true;
        window->GetDialogString(row, kRowString);
        title += L" (";
        // A name may span several lines, but the window title is a single one.
        const std::wstring name = XML::StringUtilities::CleanseNewline(GetActivityName());
        if (!name.empty()) title += name + L" : ";
        cSchedSRpt* report = GetSRpt();
        const Long rowID = report ? report->getRowID(mActivityLine) : 0;
        // Name "Design" and row ID 7 give "<title> (Design : <row> 7)"; an empty name gives
        // "<title> (<row> 7)". Both nil values are shown as 0.
        title += row + L" " + std::to_wstring(rowID == NilL || rowID == Long(NilUI) ? 0 : rowID) + L")";
        window->SetDescriptor(title);
        return true;
    }
    case kActivityPage:
        return mActivityView != nullptr;
    case kBarsPage:
        if (!mBarsView) return false;
        // An activity without listed bars has nothing to edit there. The test runs at every setup,
        // so moving to an activity with bars enables the page again.
        if (mBars.empty())
            view->Disable();
        else
            view->Enable();
        return true;
    default:
        return false;
    }
}

bool cActivityInfo::HandleTabSetup(cTab*, ULong id) { return id == kTabControl && mTabControl; }

bool cActivityInfo::HandlePushButtonSetup(cPushButton* button, ULong id) {
    bool enable = false;
    switch (id) {
    case kLastButton:
        enable = mActivityLine < LineCount();
        break;
    case kNextButton:
        enable = CanNextActivity();
        break;
    case kPrevButton:
        enable = CanPrevActivity();
        break;
    case kFirstButton:
        enable = mActivityLine >= 2;
        break;
    default:
        return false;
    }
    button->Show();
    if (enable)
        button->Enable();
    else
        button->Disable();
    return true;
}

// Returns true only for a button that was bound in HandlePreSetup. The targets are not checked
// here: HandlePushButtonSetup disables a button that has nowhere to go.
bool cActivityInfo::HandlePushButtonClick(cPushButton*, ULong id) {
    switch (id) {
    case kLastButton:
        if (mLastButton) GoTo(-1, 0);
        return mLastButton != nullptr;
    case kNextButton:
        if (mNextButton) NextActivity();
        return mNextButton != nullptr;
    case kPrevButton:
        if (mPrevButton) PrevActivity();
        return mPrevButton != nullptr;
    case kFirstButton:
        if (mFirstButton) GoTo(1, 0);
        return mFirstButton != nullptr;
    default:
        return false;
    }
}

// ---- Navigation and caches ----

void cActivityInfo::GoTo(Long line, UInt bar) {
    cSchedSRpt* report = GetSRpt();
    if (!report || !mDB || !mSRE) return;
    // The -1 has to be resolved before the range test below, which would otherwise treat it as
    // outside.
    if (line == -1) line = LineCount();
    UInt activity = line >= 1 && line <= LineCount() ? report->SRpt_RecDisTbl_RecID(line) : 0;
    // A line outside the table, or one without a record id, asks the database for a default
    // record. If that gives 0 too, the form stays on its current activity, since no member has
    // been changed yet.
    if (activity == 0) activity = mDB->VPlnDB_Add_Dflt_Record(report, line, false);
    if (activity == 0) return;
    if (bar == 0) bar = mDB->VPlnDB_Activity_VisBar_RecID(activity, 1);
    // Focus is cleared while mActivityID and mBarID still name the old records, so whatever a
    // control does on losing focus still applies to those.
    if (cDialogWindow* window = Window())
        if (cWindowImp* imp = window->GetWindowImp()) imp->ClearFocus();
    mActivityID = activity;
    mActivityLine = line;
    mBarID = bar;
    mSRE->Util_Undo_Sel();
    mSRE->SRE_Sel_Item(5, 0, Cell_SelTL(line, 0));
    mSRE->SRE_Show_Cell(line, 0, 0);
    // Reads mActivityID and mBarID, so it must follow their assignment above.
    GetBarsCache();
    mIsConsolidationSummary = mDB->isSummaryActivity(Long(mActivityID));
    // Comes last, once the bar list and the summary flag match the new activity.
    ValidateHelperParent();
}

bool cActivityInfo::CanGoTo(Long line, UInt) const {
    if (line == 0) return mActivityLine > 1;
    if (line == -1) return mActivityLine < LineCount();
    if (line > 0) return line <= LineCount();
    return false;
}

void cActivityInfo::NextActivity() { GoTo(mActivityLine + 1, 0); }
void cActivityInfo::PrevActivity() { GoTo(mActivityLine - 1, 0); }
bool cActivityInfo::CanNextActivity() const { return CanGoTo(mActivityLine + 1, 0); }
bool cActivityInfo::CanPrevActivity() const { return CanGoTo(mActivityLine - 1, 0); }

void cActivityInfo::NextBar() {
    // The position counts from 1 and the vector from 0, so the position itself is the index of the
    // next bar: at 2 of 3 this takes mBars[2], the third. Position 0, no current bar in the list,
    // does nothing.
    if (mBarPosition >= 1 && size_t(mBarPosition) < mBars.size())
        GoTo(mActivityLine, mBars[size_t(mBarPosition)]);
}

void cActivityInfo::PrevBar() {
    // Two less than the position is the index of the previous bar: at 3 this takes mBars[1], the
    // second.
    if (mBarPosition >= 2 && size_t(mBarPosition) <= mBars.size())
        GoTo(mActivityLine, mBars[size_t(mBarPosition) - 2]);
}

cActivityInfo::ActivityField cActivityInfo::GetActivityField(UInt column) const {
    auto it = mActivityFields.find(column);
    // A column without a cached field gives a default entry, with field ID 0 and kind 10, not an
    // error.
    return it == mActivityFields.end() ? ActivityField{} : it->second;
}

cActivityInfo::BarField cActivityInfo::GetBarField(UInt column) const {
    auto it = mBarFields.find(column);
    return it == mBarFields.end() ? BarField{} : it->second;
}

// Lists the activity's bars in the order of its item table and finds the current one. A bar ID
// that is set but not listed is kept, and mBarPosition then stays 0, which stops NextBar and
// PrevBar.
void cActivityInfo::GetBarsCache() {
    mBars.clear();
    mBarPosition = 0;
    if (!mDB || mActivityID == 0) return;
    const rValue items =
        mDB->DB_Fld(kActivitiesFile, kAIActVisItemsFld)
            ? mDB->DB_Fld(kActivitiesFile, kAIActVisItemsFld)->Fld_Get_Value(mActivityID, false)
            : rValue{};
    // Each line of the item visual-order table: 16-bit file id, 16-bit record id.
    const char* bytes = static_cast<const char*>(items.bytes());
    // Only whole 4-byte lines are read: 10 bytes give the lines at 0 and 4, and the last two bytes
    // are ignored. A null buffer gives no bars.
    for (size_t at = 0; bytes && at + 4 <= size_t(items.size); at += 4) {
        UInt file = 0, record = 0;
        std::memcpy(&file, bytes + at, 2);
        std::memcpy(&record, bytes + at + 2, 2);
        if (file != kBarsFile) continue;
        // The hidden state is tested for master summary bars alone; other hidden bars stay in the
        // list.
        if (mDB->isMasterSummaryBar(record) && mDB->VPlnDB_Bar_Hidden(record)) continue;
        mBars.push_back(record);
        if (mBarID == 0) mBarID = record;
        // Taken after the push, so the size is the bar's position counted from 1.
        if (record == mBarID) mBarPosition = Long(mBars.size());
    }
}

// Collects the visible fields of a file that have a column in the report, keyed by column ID. The
// cache is cleared first, so every early return leaves it empty rather than outdated.
void cActivityInfo::BuildFieldsCache(UInt file, std::map<UInt, ActivityField>& cache) {
    cache.clear();
    cSchedSRpt* report = GetSRpt();
    if (!mDB || !report || !report->SRpt_ColTbl()) return;
    // The deleter hands the order table to DISP_Obj on each way out, including the early return
    // and an exception.
    std::unique_ptr<cFldOrdTbl, void (*)(cFldOrdTbl*)> order(
        mDB->VPlnDB_Build_Expanded_FldOrdTbl(nullptr, 0, file, 1, 1), [](cFldOrdTbl* t) { DISP_Obj(t); });
    if (!order) return;
    for (Long n = 1; n <= order->mNumLines; ++n) {
        UInt pair[2] = {0, 0};
        // Each line is a file ID followed by a field ID, two bytes each. The file ID is used as
        // read for the lookups and not assumed to equal the file argument.
        std::memcpy(pair, order->L_Ptr(n), 4);
        cFld* field = mDB->DB_Fld(pair[0], pair[1]);
        if (!field || !field->Fld_Visible()) continue;
        ActivityField entry;
        cStr name;
        field->Fld_Cpy_Name(&name);
        entry.name = ActivityInfoWide(name);
        entry.fieldID = pair[1];
        entry.fileID = pair[0];
        // The kind goes by the file the cache is for, not by the line's own file ID.
        entry.kind = ActivityInfoFieldKind(field->FieldType(), file);
        if (cFldChoicLMgr* choices = field->Fld_ChoicLMgr()) {
            switch (choices->FldChoicLMgr_Kind()) {
            case cFldChoicLMgr::kDropDown: {
                entry.choiceKind = 2;
                const Long count = choices->FldChoicLMgr_NumChoices(true);
                // Choices count from 1, and the map keeps the same numbers as keys, so a key can
                // be used as the choice number.
                for (Long i = 1; i <= count; ++i) {
                    cStr text;
                    choices->FldChoicLMgr_Get_Str(&text, Int(i));
                    entry.choices[long(i)] = ActivityInfoWide(text);
                }
                break;
            }
            case cFldChoicLMgr::kDatePicker:
                entry.choiceKind = 3;
                break;
            case cFldChoicLMgr::kTimePicker:
                entry.choiceKind = 4;
                break;
            default:
                break;
            }
        }
        UInt column = 0;
        // A field without a column is dropped here. If two fields report the same column, the
        // later one replaces the earlier.
        if (report->SRpt_FileID_FldID_ColID(pair[0], pair[1], &column) && column != 0)
            cache[column] = std::move(entry);
    }
}

void cActivityInfo::GetActivityFieldsCache() { BuildFieldsCache(kActivitiesFile, mActivityFields); }
void cActivityInfo::GetBarFieldsCache() { BuildFieldsCache(kBarsFile, mBarFields); }
